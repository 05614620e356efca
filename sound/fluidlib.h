// SPDX-License-Identifier: GPL-3.0-or-later
// FluidSynth, loaded the first time the tune needs it instead of with the program.
#pragma once

#include <fluidsynth.h>

namespace gyrell::fluid {

// FluidSynth and what it links (JACK, GLib, libinstpatch, readline…) took some 4 ms of every start to map
// and to relocate against, and left every later symbol lookup longer, for a synthesiser that renders only
// the tune's first pass with music on. Each function of it the game calls, by its own name.
struct Library {
    decltype(&::fluid_version_str) fluid_version_str;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_all_sounds_off) fluid_synth_all_sounds_off;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::fluid_synth_get_active_voice_count) fluid_synth_get_active_voice_count;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_player_seek) fluid_player_seek;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_get_current_tick) fluid_player_get_current_tick;
    // OpenMP's, from the libgomp FluidSynth brings.
    int (*omp_get_max_threads)();
    void (*omp_set_num_threads)(int);
};

// Loads the library at the first call; null, with a line on standard error, when it cannot be loaded, and
// then the tune is silent as without a sound device.
const Library* library();

}  // namespace gyrell::fluid
