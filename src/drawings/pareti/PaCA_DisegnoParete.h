#pragma once
// The sheet of a layered wall from its drawing-data record: the elevation
// with every bar group and the position marks of its bars, the two
// sections, the bar schedules with the count, diameter, length and position
// of each shape, the title and grid-line texts and the column of tables
// "Materiali", "Armature", "LEGATURE", "Fori" and "Armatura Inclinata alla
// base". A wall that is not drawable gets its reason written instead.
#include <string>
#include <vector>

#include "drawings/fondazioni/Modexp_dxfreader.h"
#include "drawings/testi/UTestoPassoFerri.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"

namespace drawings::pareti {

// What the sheet needs beside the record: the wall's input and design
// output (the tables), the preferences the record was computed with, the
// wall's 0-based index in its phase and its floor's name (the title), the
// sheet's scale n of 1:n (0 not known: the enlarged sections' captions then
// state none).
struct TTavolaPSCA {
    const checkdata::TInputPSCA* In = nullptr;
    const checkdata::TOutputPSCA* Out = nullptr;
    TPrefGraficizzazione Pref = PrefGraficizzazioneTavole();
    int Indice = 0;
    std::string NomePiano;
    int ScalaFoglio = 0;
};

// The sheet; what it gives back is the enlargement of each kind of detail
// drawn larger than the sheet (a wall by piers: its piers' sections; a
// block-formwork wall: the block's details), for the title box to state
// the scales they print at. Empty when every drawing is at the sheet's.
std::vector<double> DisegnaParetePSCA(fondazioni::TDestinazioneDxf& d, const TGraficizzPSCA& g,
                                      const TTavolaPSCA& t);

// A bar spacing as every sheet prints it (drawings/testi/UTestoPassoFerri.h).
using drawings::TestoPassoFerri;

// Any other figure a wall sheet's tables print (cm: an opening's place and
// size, the length of a confined end), by the same rule: 150.5 stays
// "150.5", never "151" or "150".
std::string TestoMisuraParete(double cm);

// The short designation of a concrete and of a reinforcing steel under the
// project's code (NTC 2018, NTC 2008, Eurocode: "C25/30", "B450C", "B450A",
// "Utente" for any other steel). A material without a class, or a code
// that names none, gives "" and the reason in `messaggio`: never a default
// class the material does not have.
std::string DescrizioneClsPerNorma(vantor::TNormativa norma, const vantor2::TMaterCls* c, std::string& messaggio);
std::string DescrizioneAcciaioPerNorma(vantor::TNormativa norma, const vantor2::TMaterAcciaioArmature* a,
                                       bool orizzontali, std::string& messaggio);

} // namespace drawings::pareti
