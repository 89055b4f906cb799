# gnuplot's side: a bubble chart of a tab-separated file, x from column 1, y from column 2 and a
# filled circle with a border per item whose radius grows with column 3, both axes 0..100, grid,
# no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c bubble.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
set style fill solid 1.0 border -1
unset key
set xrange [0:100]
set yrange [0:100]
set grid
PLOT = 'plot DATA using 1:2:(sqrt($3)) with circles'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
