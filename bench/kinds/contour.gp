# gnuplot's side: lines of equal height over scattered points, every line of a tab-separated
# file a point (x, y and height), gridded onto 16 x 16 points and contoured at levels every 10,
# seen from above, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c contour.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1
set datafile separator "\t"
unset key
set dgrid3d 16,16
set contour base
set cntrparam levels incremental 10, 10, 90
unset surface
set view map
PLOT = 'splot DATA using 1:2:3 with lines'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
