# gnuplot's side: the points of a tab-separated file (x in column 1, y in column 2) joined in
# file order into one closed, filled outline on square axes from the origin, with a polar grid.
#   GNUPLOT_LIB=bench/kinds gnuplot -c polar.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1
set datafile separator "\t"
unset key
set size ratio -1
set xrange [-140:140]
set yrange [-140:140]
set grid polar
PLOT = 'plot DATA using 1:2 with filledcurves closed'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
