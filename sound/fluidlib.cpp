// SPDX-License-Identifier: GPL-3.0-or-later
// FluidSynth, loaded the first time the tune needs it instead of with the program.
#include "fluidlib.h"

#include <cstdio>

#include <dlfcn.h>

namespace gyrell::fluid {
namespace {

// The library's name for this ABI, as its development package links it.
constexpr const char* Soname = "libfluidsynth.so.3";

template <typename Function>
bool find(void* handle, const char* name, Function& into)
{
    into = reinterpret_cast<Function>(dlsym(handle, name));
    if (into == nullptr) std::fprintf(stderr, "gyrell: %s has no %s\n", Soname, name);
    return into != nullptr;
}

const Library* load()
{
    // Its own symbols stay its own: nothing else in the program is looked up through it.
    void* handle = dlopen(Soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "gyrell: no music: %s\n", dlerror());
        return nullptr;
    }
    static Library library;
    Library& l = library;
#define GYRELL_FIND(name) find(handle, #name, l.name)
    const bool found = GYRELL_FIND(fluid_version_str) && GYRELL_FIND(fluid_set_log_function) &&
                       GYRELL_FIND(new_fluid_settings) && GYRELL_FIND(delete_fluid_settings) &&
                       GYRELL_FIND(fluid_settings_setnum) && GYRELL_FIND(fluid_settings_setstr) &&
                       GYRELL_FIND(fluid_settings_setint) && GYRELL_FIND(new_fluid_synth) &&
                       GYRELL_FIND(delete_fluid_synth) && GYRELL_FIND(fluid_synth_sfload) &&
                       GYRELL_FIND(fluid_synth_all_sounds_off) && GYRELL_FIND(fluid_synth_write_float) &&
                       GYRELL_FIND(fluid_synth_get_active_voice_count) && GYRELL_FIND(new_fluid_player) &&
                       GYRELL_FIND(delete_fluid_player) && GYRELL_FIND(fluid_player_add_mem) &&
                       GYRELL_FIND(fluid_player_play) && GYRELL_FIND(fluid_player_stop) &&
                       GYRELL_FIND(fluid_player_seek) && GYRELL_FIND(fluid_player_get_status) &&
                       GYRELL_FIND(fluid_player_get_current_tick) && GYRELL_FIND(omp_get_max_threads) &&
                       GYRELL_FIND(omp_set_num_threads);
#undef GYRELL_FIND
    if (!found) {
        dlclose(handle);
        return nullptr;
    }
    return &library;
}

}  // namespace

const Library* library()
{
    static const Library* const loaded = load();
    return loaded;
}

}  // namespace gyrell::fluid
