#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays down: exactly the expected files, a desktop entry and software-centre metadata
# that their validators accept, translated into every language of po/LINGUAS, the German manual page beside
# the English one, and one version in the package, the metadata, the changelog and the manual.
# Usage: install_test.sh <build directory> <project version> <po/LINGUAS>
set -euo pipefail

build="$(realpath "$1")"
version="$2"
linguas="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.gyrell.Gyrell

expected="$work/expected"
{
  echo bin/gyrell
  echo libexec/gyrell/gyrell
  for f in Gyrell1.mid gyrell1.wav gyrell2.wav gyrell3.wav gyrell4.wav; do echo "share/games/gyrell/sounds/$f"; done
  for size in 16 24 32 48 64 128 256 512; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  echo "share/icons/hicolor/symbolic/apps/$id-symbolic.svg"
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo share/man/man6/gyrell.6.gz
  echo share/man/de/man6/gyrell.6.gz
  echo share/doc/gyrell/copyright
  echo share/doc/gyrell/changelog.gz
  # The program's catalogues, where the metadata's <translation type="qt">gyrell</translation> says.
  for language in $(grep -v '^#' "$linguas"); do echo "share/locale/$language/LC_MESSAGES/gyrell.qm"; done
} | sort >"$expected"
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/found"
diff -u "$expected" "$work/found" || fail "the installed files differ from the list above"

for f in bin/gyrell libexec/gyrell/gyrell; do [ -x "$prefix/$f" ] || fail "$f is not executable"; done
for size in 16 24 32 48 64 128 256 512; do
  [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size" ] ||
    fail "the ${size}x$size icon has another size"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
# A symbolic icon is recoloured by the desktop, so it must be plain shapes filled with one colour.
python3 - "$prefix/share/icons/hicolor/symbolic/apps/$id-symbolic.svg" <<'PY' || fail "the symbolic icon is not of one colour"
import sys, xml.etree.ElementTree as ET
fills, shapes = set(), 0
def walk(node, fill, stroke):
    global shapes
    tag = node.tag.split('}')[-1]
    if tag in ('linearGradient', 'radialGradient', 'image', 'text'):
        sys.exit(f'a {tag} in the symbolic icon')
    fill, stroke = node.get('fill', fill), node.get('stroke', stroke)
    if tag in ('path', 'rect', 'circle', 'ellipse', 'polygon'):
        shapes += 1
        if stroke != 'none' or fill == 'none':
            sys.exit(f'a {tag} drawn with stroke {stroke}, fill {fill}')
        fills.add(fill)
    for child in node:
        walk(child, fill, stroke)
walk(ET.parse(sys.argv[1]).getroot(), 'black', 'none')
if shapes == 0 or len(fills) != 1:
    sys.exit(f'{shapes} shapes in the colours {fills}')
PY

# The validators judge the translated files, as installed; desktop-file-validate's hints count too.
out="$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --pedantic --strict "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"
grep -qx 'Exec=gyrell' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not start the launcher"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata launches another desktop entry"

# What software centres show beside the description: where to report bugs, find help and read the code, whom
# the metadata's keepers hear from, the smallest screen the window fits, the controls, the brand colours for
# light and dark, and every release of the changelog with its date, newest first, as the changelog has them.
zcat "$prefix/share/doc/gyrell/changelog.gz" | sed -nE 's/^gyrell \(([^)]+)\).*/\1/p' >"$work/versions"
zcat "$prefix/share/doc/gyrell/changelog.gz" | sed -nE 's/^ -- .*  (.*)$/\1/p' |
  while read -r when; do date -u -d "$when" +%F; done >"$work/dates"
paste -d' ' "$work/versions" "$work/dates" >"$work/releases"
python3 - "$prefix/share/metainfo/$id.metainfo.xml" "$work/releases" <<'PY' || fail "the metadata is incomplete"
import sys, xml.etree.ElementTree as ET
component = ET.parse(sys.argv[1]).getroot()
problems = []
urls = {u.get('type'): u.text for u in component.findall('url')}
for kind in ('homepage', 'bugtracker', 'help', 'vcs-browser'):
    if not (urls.get(kind) or '').startswith('https://'):
        problems.append(f'no {kind} address')
if not (component.findtext('update_contact') or '').strip():
    problems.append('no update_contact')
lengths = {d.get('side', 'shortest'): d.get('compare') for d in component.findall('requires/display_length')}
if lengths != {'shortest': 'ge', 'longest': 'ge'}:
    problems.append(f'display requirements {lengths}')
controls = {c.text for c in component.findall('supports/control')}
if not {'keyboard', 'pointing'} <= controls:
    problems.append(f'controls {controls}')
colours = {(c.get('type'), c.get('scheme_preference')) for c in component.findall('branding/color')}
if colours != {('primary', 'light'), ('primary', 'dark')}:
    problems.append(f'brand colours {colours}')
releases = [(r.get('version'), r.get('date')) for r in component.findall('releases/release')]
changelog = [tuple(line.split()) for line in open(sys.argv[2])]
if not changelog or releases != changelog:
    problems.append(f'releases {releases}, changelog {changelog}')
if problems:
    sys.exit('; '.join(problems))
PY

# Every language of po/LINGUAS reaches both files whole: each translatable key of the entry and each text of
# the metadata, Keywords still a list; and the metadata points software centres at the program's catalogues.
python3 - "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml" "$linguas" <<'PY' ||
import sys, xml.etree.ElementTree as ET
desktop, metainfo, linguas = sys.argv[1:]
langs = [l.strip() for l in open(linguas, encoding='utf-8') if l.strip() and not l.startswith('#')]
entry = dict(line.rstrip('\n').split('=', 1) for line in open(desktop, encoding='utf-8') if '=' in line)
lang = '{http://www.w3.org/XML/1998/namespace}lang'
component = ET.parse(metainfo).getroot()
texts = ['name', 'summary', 'developer_name', 'description/p', 'screenshots/screenshot/caption',
         'releases/release/description/p']
problems = []
if len(langs) < 25:
    problems.append(f'only {len(langs)} languages in {linguas}')
for l in langs:
    for key in ('Name', 'GenericName', 'Comment', 'Keywords'):
        value = entry.get(f'{key}[{l}]', '')
        if not value.strip():
            problems.append(f'no {key}[{l}]')
    if not entry.get(f'Keywords[{l}]', '').endswith(';'):
        problems.append(f'Keywords[{l}] is no list')
    for path in texts:
        english = [e for e in component.findall(path) if lang not in e.attrib]
        translated = [e for e in component.findall(path) if e.get(lang) == l and (e.text or '').strip()]
        if len(translated) != len(english):
            problems.append(f'{len(translated)} of {len(english)} {path} in {l}')
if [(t.get('type'), t.text) for t in component.findall('translation')] != [('qt', 'gyrell')]:
    problems.append('no <translation type="qt">gyrell</translation>')
if problems:
    sys.exit('; '.join(problems))
PY
  fail "a language is missing from the installed desktop entry or metadata"

# A version bump must come with a release note in the metadata and the changelog.
newest="$(grep -o '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" | head -n1 | cut -d'"' -f2)"
[ "$newest" = "$version" ] || fail "the newest release in the metadata is $newest, not $version"
head -n1 <(zcat "$prefix/share/doc/gyrell/changelog.gz") | grep -qF "gyrell ($version) " ||
  fail "the changelog does not begin with $version"
for page in man6 de/man6; do
  zcat "$prefix/share/man/$page/gyrell.6.gz" | grep -q "^\.TH GYRELL 6 .*\"The Gyrell $version\"" ||
    fail "the manual page in $page carries another version"
  [ -z "$(zcat "$prefix/share/man/$page/gyrell.6.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)" ] ||
    fail "man warns about the manual page in $page"
done
# The German page is the whole page translated: every section under its German heading.
zcat "$prefix/share/man/de/man6/gyrell.6.gz" | grep '^\.SH' >"$work/sections"
[ "$(cat "$work/sections")" = "$(printf '.SH %s\n' BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN TASTEN GAMEPAD \
  DATEIEN UMGEBUNGSVARIABLEN ANMERKUNGEN)" ] || fail "the German manual page has the sections $(cat "$work/sections")"

# The manual names every file --help names, with its default, and describes each variable that moves one.
zcat "$prefix/share/man/man6/gyrell.6.gz" >"$work/manual"
"$prefix/libexec/gyrell/gyrell" --help >"$work/help"
paths="$(grep -oE '(\$[A-Z_]+|~)/[^ )]+[a-z]' "$work/help")"
[ "$(wc -l <<<"$paths")" -ge 4 ] || fail "--help names fewer files than expected: $paths"
while read -r path; do
  grep -qF "$path" "$work/manual" || fail "the manual page does not name $path"
  case $path in
    \$*) variable="${path%%/*}"; grep -qx "\.B ${variable#\$}" "$work/manual" ||
      fail "the manual page does not describe ${variable#\$}" ;;
  esac
done <<<"$paths"

# The installed program speaks the desktop's language from its installed catalogues, and English under C.
mkdir -p "$work/config"
LC_ALL=C XDG_CONFIG_HOME="$work/config" "$prefix/libexec/gyrell/gyrell" --help >"$work/help.C"
cmp -s "$work/help" "$work/help.C" || fail "--help under C is not the English one"
for language in $(grep -v '^#' "$linguas"); do
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language.UTF-8" XDG_CONFIG_HOME="$work/config" \
    "$prefix/libexec/gyrell/gyrell" --help >"$work/help.$language"
  ! cmp -s "$work/help" "$work/help.$language" || fail "--help under LANG=$language.UTF-8 is in English"
done
LANG=de_DE.UTF-8 LANGUAGE=ja XDG_CONFIG_HOME="$work/config" "$prefix/libexec/gyrell/gyrell" --help >"$work/help.deja"
cmp -s "$work/help.ja" "$work/help.deja" || fail "LANGUAGE does not come before LANG"

echo "PASS"
