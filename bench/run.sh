#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make bench`: the micro-benchmarks, then the whole program under Xvfb, printed as one table of medians
# with their spread. The machine may be shared, so the load average is printed with it.
# Usage: run.sh <build directory> [seconds per whole-program run] [runs]
# (any directory with gyrell, sounds/ and bench/*_bench in it will do, such as a copy of an older build)
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
seconds="${2:-${BENCH_SECONDS:-20}}"
runs="${3:-${BENCH_RUNS:-3}}"
here="$(cd "$(dirname "$0")" && pwd)"
records="$(mktemp)"
trap 'rm -f "$records"' EXIT

# One Google Benchmark filter, repeated; records "<label> <median> <stddev> <unit>" from the chosen column
# (real_time, cpu_time or a counter's name).
micro() {
  local program="$1" filter="$2" column="$3" label="$4" repetitions="${5:-5}"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/$program" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v want="$column" -v label="$label" '
      NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
      { unit = want ~ /_time$/ ? $5 : "" }
      /_median"/ { median = $(col[want]) }
      /_stddev"/ { stddev = $(col[want]) }
      END { if (median != "") printf "micro %s %s %s %s\n", label, median, stddev, unit }' >>"$records"
}

echo "Micro-benchmarks..." >&2
micro rules_bench 'Updategrid' real_time rules_tick 1
micro drawscreen_bench 'BM_Arcade_Countdown/' real_time draw_arcade_hot
micro drawscreen_bench 'BM_Arcade_Countdown_Cold' real_time draw_arcade_cold
micro drawscreen_bench 'BM_Strategic_Everything/' real_time draw_everything_hot
micro drawscreen_bench 'BM_Strategic_Everything_Cold' real_time draw_everything_cold
for load in 0:idle 1:music 2:everything 3:memory; do
  micro sound_bench "Audiocallback/idle0_tune1_all2_memory3:${load%%:*}\$" cpu_time "callback_${load#*:}"
  micro sound_bench "Audiocallback/idle0_tune1_all2_memory3:${load%%:*}\$" core_percent "callback_${load#*:}_pct"
done
micro sound_bench "Audiocallback/idle0_tune1_all2_memory3:3\$" memory_mb tune_memory_mb 1
micro sound_bench 'Soundboardopen' real_time sound_open 3
micro sound_bench 'Tunestart/synthesiser0_cache1:0' real_time tune_start_synth 3
micro sound_bench 'Tunestart/synthesiser0_cache1:1' real_time tune_start_cache 3

echo "The whole program, $runs runs of $seconds s per case..." >&2
bash "$here/playbench.sh" "$build" "$seconds" "$runs" >>"$records"

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores;" \
  "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
awk -v runs="$runs" '
  function fmt(v) { return v < 10 ? sprintf("%.2f", v) : v < 1000 ? sprintf("%.1f", v) : sprintf("%.0f", v) }
  function med(key, c, a, b, t) {
    c = count[key]
    for (a = 1; a <= c; a++) v[a] = values[key, a] + 0
    for (a = 1; a <= c; a++) for (b = a + 1; b <= c; b++) if (v[b] < v[a]) { t = v[a]; v[a] = v[b]; v[b] = t }
    return c % 2 ? v[(c + 1) / 2] : (v[c / 2] + v[c / 2 + 1]) / 2
  }
  $1 == "micro" {
    order[++n] = $2; median[$2] = $3; spread[$2] = "± " fmt($4); unit[$2] = $5; next
  }
  $1 == "case" { cases[++ncases] = $2; against[$2] = $3; next }
  {
    byrun[$1, $2, $3] = $4
    key = $1 " " $3
    values[key, ++count[key]] = $4
  }
  END {
    names["rules_tick"] = "rules: one tick (Updategrid)"
    names["draw_arcade_hot"] = "drawing: arcade tick, hot"
    names["draw_arcade_cold"] = "drawing: arcade tick, cold caches"
    names["draw_everything_hot"] = "drawing: everything changes, hot"
    names["draw_everything_cold"] = "drawing: everything changes, cold caches"
    names["callback_idle"] = "audio callback: idle, per 512-frame buffer"
    names["callback_music"] = "audio callback: music, per buffer"
    names["callback_everything"] = "audio callback: music and four effects, per buffer"
    names["callback_idle_pct"] = "audio callback: idle, % of one core"
    names["callback_music_pct"] = "audio callback: music, % of one core"
    names["callback_everything_pct"] = "audio callback: everything, % of one core"
    names["callback_memory"] = "audio callback: music from memory (after the first pass), per buffer"
    names["callback_memory_pct"] = "audio callback: music from memory, % of one core"
    names["tune_memory_mb"] = "the tune kept in memory (MB)"
    names["sound_open"] = "sound start-up (device and five files, cached)"
    names["tune_start_synth"] = "the music switched on: the synthesiser loaded, to the first buffer"
    names["tune_start_cache"] = "the music switched on: read from the cache, to the first buffer"
    print "| Micro-benchmark | Median | Standard deviation of the repetitions |"
    print "|---|---:|---|"
    for (i = 1; i <= n; i++) {
      k = order[i]
      u = unit[k] == "" ? (k ~ /_mb$/ ? "MB" : "%") : unit[k]
      printf "| %s | %s %s | %s |\n", names[k], fmt(median[k]), u, spread[k]
    }
    # The whole program: one row per figure, one column per case, each the median (lowest – highest).
    casename["silent-arcade"] = "silent arcade"
    casename["music-arcade"] = "sound and music, arcade"
    casename["music-cached"] = "sound and music from the cache, arcade"
    casename["strategic-idle"] = "strategic, nothing moving"
    casename["floor-timer"] = "floor: a bare Qt timer"
    casename["floor-put"] = "floor: the timer and one PutImage a tick"
    for (j = 1; j <= ncases; j++) if (!(cases[j] in casename)) casename[cases[j]] = cases[j]
    print ""
    line = sprintf("| Whole program, median (lowest – highest) of %d runs", runs)
    rule = "|---"
    for (j = 1; j <= ncases; j++) { line = line " | " casename[cases[j]]; rule = rule "|---:" }
    print line " |"
    print rule "|"
    split("startup_ms peak_mb threads cpu_all_pct cpu_main_pct cpu_audio_pct cpu_other_pct wakeups_all_per_s wakeups_main_per_s wakeups_audio_per_s wakeups_other_per_s", figures, " ")
    names["startup_ms"] = "start-up to the main window (ms)"
    names["peak_mb"] = "peak memory (MB)"
    names["threads"] = "threads at the end"
    names["cpu_all_pct"] = "CPU, whole process (% of one core)"
    names["cpu_main_pct"] = "CPU, main thread (%)"
    names["cpu_audio_pct"] = "CPU, SDL audio thread (%)"
    names["cpu_other_pct"] = "CPU, other threads (%)"
    names["wakeups_all_per_s"] = "wakeups per second, all threads"
    names["wakeups_main_per_s"] = "wakeups per second, main thread"
    names["wakeups_audio_per_s"] = "wakeups per second, SDL audio thread"
    names["wakeups_other_per_s"] = "wakeups per second, other threads"
    for (f = 1; f <= 11; f++) {
      line = "| " names[figures[f]]
      for (j = 1; j <= ncases; j++) {
        k = cases[j] " " figures[f]; c = count[k]
        if (c == 0) { line = line " | –"; continue }
        m = med(k)
        line = line sprintf(" | %s (%s – %s)", fmt(m), fmt(v[1]), fmt(v[c]))
      }
      print line " |"
    }
    # Each case against the one it is compared with, run by run (the same X server, the same load): the
    # medians of both, and the medians of the ratios and differences taken run by run.
    print ""
    print "| Case against its comparison, same runs | figure | case | comparison | ratio | difference |"
    print "|---|---|---:|---:|---:|---:|"
    split("cpu_all_pct cpu_main_pct wakeups_main_per_s", compared, " ")
    for (j = 1; j <= ncases; j++) {
      a = cases[j]; b = against[a]
      if (b == "-" || b == "") continue
      for (f = 1; f <= 3; f++) {
        fig = compared[f]
        delete rk; delete dk; nr = 0
        for (r = 1; r <= runs; r++) {
          if (!((a, r, fig) in byrun) || !((b, r, fig) in byrun)) continue
          x = byrun[a, r, fig] + 0; y = byrun[b, r, fig] + 0
          nr++
          values["ratio", nr] = y > 0 ? x / y : 0
          values["diff", nr] = x - y
        }
        if (nr == 0) continue
        count["ratio"] = nr; count["diff"] = nr
        ratio = med("ratio"); diff = med("diff")
        printf "| %s against %s | %s | %s | %s | %.2f× | %+.2f |\n", casename[a], casename[b], names[fig],
          fmt(med(a " " fig)), fmt(med(b " " fig)), ratio, diff
      }
    }
  }' "$records"

# The whole desktop under one headless sway: the game natively on Wayland against the game through XWayland.
echo
echo "| The whole desktop, run by run ($(( seconds / 2 )) s each) | game | sway | XWayland | all three |"
echo "|---|---:|---:|---:|---:|"
bash "$here/desktopbench.sh" "$build" "$(( seconds / 2 ))" "$runs" |
  awk '{ printf "| %s, run %s | %s %% | %s %% | %s %% | %s %% |\n", $1 == "x11" ? "through XWayland" : "natively", $2, $4, $6, $8, $10 }'
