# gnuplot's side: a scatter chart of a tab-separated file, x from column 1 and y from column 2,
# a filled square at every item, both axes 0..100, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c scatter.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
unset key
set xrange [0:100]
set yrange [0:100]
set grid
PLOT = 'plot DATA using 1:2 with points pt 5'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
