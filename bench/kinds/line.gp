# gnuplot's side: a line chart of a tab-separated file, one line per column through its items,
# y 0..100, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c line.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
unset key
set yrange [0:100]
set grid
PLOT = 'plot for [c=1:S] DATA using 0:c with lines'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
