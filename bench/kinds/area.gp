# gnuplot's side: an area chart of a tab-separated file, each column filled from its items
# down to 0 with a border, y 0..100, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c area.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
set style fill solid 1.0 border -1
unset key
set yrange [0:100]
set grid
PLOT = 'plot for [c=1:S] DATA using 0:c with filledcurves y1=0'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
