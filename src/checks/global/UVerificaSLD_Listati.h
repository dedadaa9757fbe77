#pragma once
// What the drift window lists, built without a window: its tabs and, per
// tab, the grid of floors, elements, column lines or pounding rows with the
// colour of every cell.
#include <string>
#include <vector>

#include "checks/global/UVerificaSLD.h"
#include "platform/vantor/Strutture.h"

namespace checks {

struct TSchedaSLD {
    int Tag = 0;
    std::string Titolo;
    int Slot = 0;
};
// The tabs the preferences ask for, in tag order.
std::vector<TSchedaSLD> SchedeVerificaSLD(const checkdata::TPreferenzeVerifiche& p, vantor::TNormativa normativa, bool showSLO);

enum class TColoreCellaSLD { Nessuno, Verde, Rosso, Giallo };

struct TColonnaSLD {
    std::string Titolo;
    int Larghezza = 65;
    bool BordoL = false, BordoR = false;
    std::string Hint = "-";
};
struct TRigaSLD {
    std::vector<std::string> Celle;
    std::vector<TColoreCellaSLD> Colori;
    bool Nascosta = false;
};
struct TListatoSLD {
    std::string Messaggio;    // "Verifica non gestita" instead of a grid
    std::string RigaAiuto;
    int AltezzaRiga = 18;
    std::vector<TColonnaSLD> Colonne;
    std::vector<TRigaSLD> Righe;
    bool Grafico = false;     // floor listing: the chart takes the four extremes
};

// The listing of one tab; element listings read the side file of its slot
// (a missing or damaged one is an error with the file's name).
TListatoSLD ListatoVerificaSLD(const TSchedaSLD& s, const TVerificaSLD& v, const checkdata::TPreferenzeVerifiche& p,
                               const std::string& base);

// A click on a floor row of an element listing: opens it (closing every
// other) or closes it when open.
void ApriChiudiPianoSLD(TListatoSLD& l, int riga);

} // namespace checks
