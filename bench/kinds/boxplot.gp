# gnuplot's side: box plots of a tab-separated file, one filled box per column with whiskers and
# outliers, y 0..100, grid, no key.
#   gnuplot -c boxplot.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; S = int(ARG2); FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
set style data boxplot
set style boxplot outliers pointtype 7
set style fill solid 1.0 border -1
set boxwidth 0.5
unset key
set xrange [0.5:S+0.5]
set yrange [0:100]
set grid
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot for [c=1:S] DATA using (c):c
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
