# gnuplot's side: a spider plot of a tab-separated file, each line one polygon over one spoke
# per column, filled with a border, spokes 0..100, grid, no key.
#   gnuplot -c radar.gp DATA NSPOKES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; S = int(ARG2); FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
set spiderplot
set style spiderplot fillstyle solid 1.0 border -1
set for [p=1:S] paxis p range [0:100]
set grid spiderplot
unset key
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot for [c=1:S] DATA using c
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
