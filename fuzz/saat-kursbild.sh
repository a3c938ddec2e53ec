#!/usr/bin/env bash
# Writes the seed corpus of the picture fuzz target:
#   fuzz/saat-kursbild.sh FOLDER
# Small test patterns, compressed by the tools of Debian's libjpeg-turbo-progs (cjpeg, jpegtran,
# tjbench) in every coding, sampling and colour space the decoder knows, a few byte edits of them
# (perl), and each of them cut short in three places. The same commands give the same files, so
# nothing of it is kept in the repository; the test suite writes the seeds and replays them.
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
ziel=$1
mkdir -p "$ziel"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# A plain-text PPM (or PGM with "grau"): a white field on the left with a thin black diagonal, as
# the turn pictures have, and colour gradients and hard edges elsewhere, so that every
# component carries detail and the quantisers meet many colours.
muster() {
    local breite=$1 hoehe=$2 art=${3:-farbe}
    awk -v w="$breite" -v h="$hoehe" -v art="$art" 'BEGIN {
        if (art == "grau") print "P2"; else print "P3"
        print w, h; print 255
        for (y = 0; y < h; y++) {
            zeile = ""
            for (x = 0; x < w; x++) {
                if (x == y || x == y + 1) { r = 0; g = 0; b = 0 }
                else if (x < w / 3) { r = 255; g = 255; b = 255 }
                else if ((int(x / 5) + int(y / 5)) % 2) { r = (x * 37) % 256; g = (y * 53) % 256; b = 255 - (x * y) % 256 }
                else { r = int(255 * x / w); g = int(255 * y / h); b = (x * 11 + y * 7) % 256 }
                if (art == "grau") zeile = zeile " " int((r * 3 + g * 6 + b) / 10)
                else zeile = zeile " " r " " g " " b
            }
            print zeile
        }
    }'
}

muster 48 40 >"$arbeit/farbe.ppm"
muster 33 17 >"$arbeit/ungerade.ppm"
muster 64 64 >"$arbeit/gross.ppm"
muster 1 1 >"$arbeit/punkt.ppm"
muster 17 1 >"$arbeit/zeile.ppm"
muster 40 32 grau >"$arbeit/grau.pgm"
# An ICC profile is not read by the program; the library only has to skip it.
{
    printf 'wendaroacspAPPL'
    head -c 241 /dev/zero
} >"$arbeit/profil.icc"
# Scan scripts for jpegtran: sequential scans of one component each; spectral selection without
# refinement; successive approximation of the DC and AC coefficients.
printf '0;\n1;\n2;\n' >"$arbeit/getrennt.txt"
printf '0 1 2: 0 0 0 0;\n0: 1 63 0 0;\n1: 1 63 0 0;\n2: 1 63 0 0;\n' >"$arbeit/spektral.txt"
printf '0 1 2: 0 0 0 1;\n0: 1 5 0 2;\n0: 6 63 0 2;\n1: 1 63 0 1;\n2: 1 63 0 1;\n0 1 2: 0 0 1 0;\n0: 1 63 2 1;\n0: 1 63 1 0;\n1: 1 63 1 0;\n2: 1 63 1 0;\n' \
    >"$arbeit/naeherung.txt"

# Byte edits of a JPEG file; the markers up to the first scan are walked segment by segment.
bearbeite() {
    perl -e '
        use strict; use warnings;
        my ($art, $ein, $aus) = @ARGV;
        open(my $f, "<:raw", $ein) or die "$ein: $!"; local $/; my $d = <$f>; close $f;
        my @seg; my $p = 2;
        while ($p + 4 <= length $d) {
            my $m = ord substr($d, $p + 1, 1); my $l = unpack "n", substr($d, $p + 2, 2);
            push @seg, [$p, $m, $l]; last if $m == 0xDA; $p += 2 + $l;
        }
        my ($sos) = grep { $_->[1] == 0xDA } @seg;
        my $daten = $sos->[0] + 2 + $sos->[2];
        my ($sof) = grep { $_->[1] >= 0xC0 && $_->[1] <= 0xCF && $_->[1] != 0xC4 && $_->[1] != 0xCC && $_->[1] != 0xC8 } @seg;
        if ($art eq "zwoelf-bit") { substr($d, $sof->[0] + 4, 1) = chr 12 }
        elsif ($art eq "riesig") { substr($d, $sof->[0] + 5, 4) = pack "nn", 65500, 65500 }
        elsif ($art eq "cmyk") {
            my ($adobe) = grep { $_->[1] == 0xEE } @seg; substr($d, $adobe->[0] + 15, 1) = chr 0;
        }
        elsif ($art eq "ohne-huffman") {
            for my $s (reverse grep { $_->[1] == 0xC4 } @seg) { substr($d, $s->[0], 2 + $s->[2]) = "" }
        }
        elsif ($art eq "ohne-quantisierung") {
            # Table 0 defined as table 2: the frame still names table 0.
            my ($dqt) = grep { $_->[1] == 0xDB } @seg; substr($d, $dqt->[0] + 4, 1) = chr 2;
        }
        elsif ($art eq "zweiter-scan") {
            my $scan = substr($d, $sos->[0], length($d) - 2 - $sos->[0]);
            substr($d, length($d) - 2, 0) = $scan;
        }
        elsif ($art eq "viele-scans") {
            # The first scan header 120 times more before the end, without data: more scans
            # than the decoder goes through.
            substr($d, length($d) - 2, 0) = substr($d, $sos->[0], 2 + $sos->[2]) x 120;
        }
        elsif ($art eq "exif") {
            # APP1 Exif with a TIFF header and one entry: orientation 6 (turned by 90 degrees).
            my $tiff = "II*\0" . pack("V", 8) . pack("v", 1) . pack("vvVvv", 0x0112, 3, 1, 6, 0) . pack("V", 0);
            my $app1 = "\xFF\xE1" . pack("n", 2 + 6 + length $tiff) . "Exif\0\0" . $tiff;
            my ($app0) = grep { $_->[1] == 0xE0 } @seg;
            substr($d, $app0 ? $app0->[0] + 2 + $app0->[2] : 2, 0) = $app1;
        }
        elsif ($art eq "bis-kopf") { $d = substr($d, 0, $daten) }
        elsif ($art eq "halb") { $d = substr($d, 0, $daten + int((length($d) - $daten) / 2)) }
        elsif ($art eq "ohne-ende") { $d = substr($d, 0, length($d) - 2) }
        else { die "unknown edit $art" }
        open(my $g, ">:raw", $aus) or die "$aus: $!"; print $g $d; close $g;
    ' "$@"
}

# name, then cjpeg's options, on the colour pattern unless an input is named with "@file".
cj() {
    local name=$1
    shift
    local eingabe=$arbeit/farbe.ppm
    if [[ ${1:-} == @* ]]; then
        eingabe=$arbeit/${1#@}
        shift
    fi
    cjpeg "$@" "$eingabe" >"$ziel/$name.jpg"
}
# name, source seed, then jpegtran's options.
jt() {
    local name=$1 quelle=$2
    shift 2
    jpegtran "$@" "$ziel/$quelle.jpg" >"$ziel/$name.jpg"
}

# Sequential Huffman, sampling: 4:2:0 (the default), 4:4:4, 4:2:2, 4:4:0, 4:1:1, and odd ones:
# a factor of three, chroma finer than luma, every component different.
cj basis-420
cj basis-444 -sample 1x1
cj basis-422 -sample 2x1
cj basis-440 -sample 1x2
cj basis-411 -sample 4x1
cj ungerade-3x2 @ungerade.ppm -sample 3x2
cj ungerade-chroma-feiner @ungerade.ppm -sample 1x1,2x2,1x1
cj ungerade-gemischt @ungerade.ppm -sample 2x2,1x2,2x1
cj ungerade-420 @ungerade.ppm
cj gross-420 @gross.ppm
cj punkt @punkt.ppm
cj zeile @zeile.ppm -sample 1x1
cj grau @grau.pgm
cj grau-aus-farbe -grayscale
cj rgb -rgb
cj qualitaet-100 -quality 100 -sample 1x1
# Quantisation values above 255 (16-bit tables): cjpeg warns that baseline cannot hold them.
cj qualitaet-3 -quality 3 2>/dev/null
cj optimiert -optimize
cj restart-zeilen -restart 1
cj restart-bloecke @ungerade.ppm -restart 3B
cj icc -icc "$arbeit/profil.icc"
# Progressive Huffman.
cj progressiv -progressive
cj progressiv-444 -progressive -sample 1x1
cj progressiv-grau @grau.pgm -progressive
cj progressiv-rgb -rgb -progressive
cj progressiv-restart -progressive -restart 2B
cj progressiv-punkt @punkt.ppm -progressive
jt progressiv-spektral basis-444 -scans "$arbeit/spektral.txt"
jt progressiv-naeherung basis-420 -scans "$arbeit/naeherung.txt"
# Sequential, one scan per component (the decoder holds the whole image between scans).
jt getrennt basis-422 -scans "$arbeit/getrennt.txt"
# Arithmetic coding, sequential and progressive.
cj arithmetisch -arithmetic
cj arithmetisch-progressiv -arithmetic -progressive
cj arithmetisch-grau @grau.pgm -arithmetic
cj arithmetisch-restart @ungerade.ppm -arithmetic -restart 1 -sample 2x1
jt arithmetisch-naeherung basis-444 -arithmetic -scans "$arbeit/naeherung.txt"
# Markers: a comment, EXIF with an orientation, optimised tables from jpegtran.
wrjpgcom -comment "Wendaro Saat" "$ziel/basis-420.jpg" >"$ziel/kommentar.jpg"
bearbeite exif "$ziel/basis-420.jpg" "$ziel/exif.jpg"
jt jpegtran-optimiert exif -optimize -copy all
# YCCK and CMYK (four components, Adobe marker), from tjbench's CMYK test; it writes its
# compressed images beside the input, named after the sampling and quality.
djpeg -pnm "$ziel/basis-444.jpg" >"$arbeit/tj.ppm"
for sampling in 420 444; do
    (cd "$arbeit" && tjbench tj.ppm 85 -cmyk -subsamp "$sampling" -benchtime 0.001 -warmup 0 \
        -quiet >/dev/null)
    mv "$arbeit/tj_${sampling}_Q85.jpg" "$ziel/ycck-$sampling.jpg"
done
bearbeite cmyk "$ziel/ycck-444.jpg" "$ziel/cmyk.jpg"
jt ycck-progressiv ycck-420 -progressive
# Files the library refuses or decodes only in part.
bearbeite zwoelf-bit "$ziel/basis-420.jpg" "$ziel/zwoelf-bit.jpg"
bearbeite riesig "$ziel/basis-420.jpg" "$ziel/riesig.jpg"
bearbeite ohne-huffman "$ziel/basis-420.jpg" "$ziel/ohne-huffman.jpg"
bearbeite ohne-quantisierung "$ziel/basis-420.jpg" "$ziel/ohne-quantisierung.jpg"
bearbeite zweiter-scan "$ziel/basis-420.jpg" "$ziel/zweiter-scan.jpg"
bearbeite viele-scans "$ziel/progressiv.jpg" "$ziel/viele-scans.jpg"
printf 'Hallo\n' >"$ziel/textdatei.jpg"

# Each cut short: after its headers, halfway through its first scan's data, before its end.
for datei in "$ziel"/*.jpg; do
    case $datei in
    */textdatei.jpg) continue ;;
    esac
    for schnitt in bis-kopf halb ohne-ende; do
        bearbeite "$schnitt" "$datei" "${datei%.jpg}.$schnitt"
    done
done
: >"$ziel/leer"
echo "$(find "$ziel" -type f | wc -l) seeds in $ziel"
