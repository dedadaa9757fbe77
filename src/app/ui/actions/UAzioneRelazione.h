#pragma once
// The main window's report action ("Relazione"): opens the report settings
// window on the open model, with the solver input of its last calculation
// when the model is calculated.
class QAction;
class TProgrammaMovra;

void actRelazioneExecute(TProgrammaMovra& programma, QAction* sender);
