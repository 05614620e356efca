// Placeholder program until the game window is in place.
#include <cstdio>

int main()
{
    std::puts("The Gyrell: the game window is not there yet.");
    return 0;
}
