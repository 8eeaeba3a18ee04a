#!/usr/bin/env bash
# The table of levels.sh from a file of level_run lines: per scene and style, wins out of runs,
# the median and 90th percentile time (">LIMIT" once more than that share is not won) and the
# longest pocket hold with its place.
#   tools/level_table.sh RAW_FILE [SCENE...]   (scenes in the order to print; default: as met)
set -euo pipefail
raw="$1"
shift
order="$*"
awk -v order="$order" '
  { key = $1 " " $2; if (!(key in n)) { keys[++k] = key }
    n[key]++; if ($4 == "won") { won[key]++; t[key, won[key]] = $5 }
    if ($6 + 0 > hold[key] + 0) { hold[key] = $6; at[key] = sprintf("(%.1f, %.1f)", $7, $8) }
    if ($5 + 0 > limit[key] + 0) limit[key] = $5 }
  function pct(key, p,   i, j, tmp, m, idx) {
    m = won[key] + 0
    for (i = 1; i <= m; i++) s[i] = t[key, i]
    for (i = 2; i <= m; i++) { tmp = s[i]; for (j = i - 1; j >= 1 && s[j] > tmp; j--) s[j + 1] = s[j]; s[j + 1] = tmp }
    idx = int(p * n[key] + 0.999999); if (idx < 1) idx = 1
    if (idx > m) return ">" int(limit[key])
    return sprintf("%.0f", s[idx])
  }
  END {
    printf "%-10s %-9s %7s %8s %8s %9s %s\n", "level", "player", "wins", "median", "p90", "hold (s)", "where"
    nk = split(order, sc, " ")
    if (nk == 0) for (i = 1; i <= k; i++) { split(keys[i], kk, " "); if (!(kk[1] in listed)) { listed[kk[1]] = 1; sc[++nk] = kk[1] } }
    for (a = 1; a <= nk; a++) for (i = 1; i <= k; i++) { split(keys[i], kk, " "); if (kk[1] != sc[a]) continue
      key = keys[i]
      printf "%-10s %-9s %3d/%-3d %8s %8s %9.1f %s\n", kk[1], kk[2], won[key], n[key], pct(key, 0.5), pct(key, 0.9), hold[key], at[key] }
  }' "$raw"
