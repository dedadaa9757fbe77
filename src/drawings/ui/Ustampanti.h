#pragma once
// The printer services of the sheet options: the printers Qt knows, their
// paper forms, orientation, resolution and margins, by printer name (an
// empty name: the printer chosen last). A choice of form or orientation is
// kept for the session, for the printer it was made on; the system's own
// printer settings are never changed.
#include <QString>
#include <QStringList>

namespace drawings {

// The printers; `predefinita` the index of the system's default (-1 none).
bool Stampanti_LeggiElencoStampanti(bool aggiorna, QStringList& elenco, int& predefinita);
// The paper forms of a printer.
void Stampanti_LeggiElencoFogli(const QString& stampante, QStringList& elenco);
// The index of the form chosen for the printer (its default when none was).
int Stampanti_LeggiFoglio(const QString& stampante, bool aggiorna);
// 0 portrait, 1 landscape.
int Stampanti_LeggiOrientamento(const QString& stampante);
void Stampanti_SettaComeDefault(const QString& stampante);
void Stampanti_SettaFoglio(const QString& stampante, int foglio);
void Stampanti_SettaOrientamento(const QString& stampante, int orientamento);
// Print quality and vertical resolution (dpi); 0 when unknown.
int Stampanti_Qualita(const QString& stampante);
int Stampanti_RisoluzioneY(const QString& stampante);
// The page of the printer's chosen form and orientation, in mm, and its margins.
double Stampanti_FoglioLarghezza(const QString& stampante);
double Stampanti_FoglioAltezza(const QString& stampante);
void Stampanti_LeggeMargini(double& sup, double& inf, double& sx, double& dx, const QString& stampante = {});
// The sheet code of a virtual plotter driver chosen as printer: none here (0).
int Stampanti_DriverPlotterVirtuale();
// The sheet of a virtual plotter's code (ISO A0..A4, landscape with the flag), mm.
void PlotterVirtualeFoglio(int codice, bool orizzontale, double& larghezza, double& altezza);

} // namespace drawings
