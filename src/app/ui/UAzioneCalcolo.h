#pragma once
// The main window's calculation action ("&Calcolo", "Calcolo meccanismi
// locali"): names the result files, keeps the previous results until the
// new run has succeeded, runs the calculation window and refreshes what
// depends on the results.
class QAction;
class TProgrammaMovra;

void actCalcoloExecute(TProgrammaMovra& programma, QAction* sender);
