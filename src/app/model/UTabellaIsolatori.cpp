/*
 * Builds a workbook of the internal forces in a structure's isolators and sliders, one sheet per
 * device, and describes the buttons for the limit states according to the design standard.
 * NomiFogliIsolatori and CartellaIsolatori walk the same members with the same filter, and the
 * names are used up in order, so the two loops must change together. Each sheet has a column per
 * load combination and six blocks of rows, one per force quantity, with a row for each point along
 * the member. Values go in first, then the styles.
 */
#include "app/model/UTabellaIsolatori.h"

#include <algorithm>
#include <cmath>

#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

namespace app {

namespace {

constexpr int32_t TipoIsolatore = 3, TipoScivolatore = 4;

bool NuoveNormeIsolatori(const nubrel::TInputMovra& m)
{
    const auto n = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    return n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
}

// Colours of the sheet: sky blue headings, teal abscissae.
constexpr uint32_t CelesteIsolatori = 0x87CEEB, VerdeAcquaIsolatori = 0x008080;

} // namespace

// Captions and flags follow the standard in the model. DM2018 gives "SLV" and "SLE
// caratteristiche", Eurocodici gives "SLU" with "SLE caratteristiche", and the others give "SLU"
// with "SLE rare". The SLO and SLC rows have both flags set only under DM2008 or DM2018.
std::vector<TPulsanteIsolatori> PulsantiIsolatori(const nubrel::TInputMovra& m)
{
    const auto n = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const bool nuove = NuoveNormeIsolatori(m);
    const bool caratteristiche = n == vantor::TNormativa::Eurocodici || nuove;
    return {
        {"Button1", nuove ? "Crea Combinazioni SLV" : "Crea Combinazioni SLU", ".IsolatoriSLU.xlsx", 0, true, true},
        {"Button2", "Crea Combinazioni SLD", ".IsolatoriSLD.xlsx", 1, true, true},
        {"Button3", caratteristiche ? "Crea Combinazioni SLE caratteristiche" : "Crea Combinazioni SLE rare",
         ".IsolatoriSLE_rare.xlsx", 2, true, n != vantor::TNormativa::Norm2},
        {"Button4", "Crea Combinazioni SLE frequenti", ".IsolatoriSLE_freq.xlsx", 3, true, true},
        {"Button5", "Crea Combinazioni SLE quasi permanenti", ".IsolatoriSLE_qperm.xlsx", 4, true, true},
        {"Button7", "Crea Combinazioni SLO", ".IsolatoriSLO.xlsx", 9, nuove, nuove},
        {"Button8", "Crea Combinazioni SLC", ".IsolatoriSLC.xlsx", 8, nuove, nuove},
    };
}

std::vector<std::string> NomiFogliIsolatori(const corlin::TSefInput& sef, const nubrel::TInputMovra& m)
{
    std::vector<std::string> r;
    // Members are counted from 1, so slot 0 is passed over. The second bound stops the loop at the
    // end of Aste if NumAste is larger.
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (a.Tipo != TipoIsolatore && a.Tipo != TipoScivolatore)
            continue;
        int filo = 0;
        // A member with no positive AstaModello is not looked up in the model and shows Filo 0.
        if (a.AstaModello > 0)
            filo = m.GestioneAste.getAstaGlob(a.AstaModello).Filo1;
        // The member number keeps the names distinct when two devices stand on the same Filo, as
        // in "Isolatore Asta 12 - Filo 5" and "Isolatore Asta 13 - Filo 5".
        r.push_back(std::string(a.Tipo == TipoIsolatore ? "Isolatore" : "Scivolatore") + " Asta " +
                    std::to_string(e) + " - Filo " + std::to_string(filo));
    }
    return r;
}

TCartellaXlsx CartellaIsolatori(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                corlin::TPreparaDatiInviluppo& inviluppi, int tipoVer)
{
    TCartellaXlsx cartella;
    const auto nomi = NomiFogliIsolatori(sef, m);
    const auto& dg = m.DatiGenModello;
    const int fisse = dg.GetNumCombinazioniFisse(tipoVer);
    const int utente = dg.getNumCombinazioniUtente(tipoVer);
    const auto tipo = static_cast<corlin::TTipoVerifica>(tipoVer);
    const int k = inviluppi.getDatiInviluppi(tipo);
    // Headings cover the larger of the two counts, while values exist only for the first k
    // columns. With k 10, 8 fixed and 4 user combinations there are 12 headed columns, and the
    // last two hold no values.
    const int colonne = std::max(k, fisse + utente);
    static const char* const grandezze[6] = {"N [daN]",      "Mt [daNm]",    "M 1-3 [daNm]",
                                             "T 1-3 [daN]",  "M 1-2 [daNm]", "T 1-2 [daN]"};
    // Station value of each quantity (x y z, then N Mt Mxz Txz Mxy Txy)
    // and its factor to the sheet's units.
    static const std::size_t componente[6] = {3, 4, 5, 6, 7, 8};
    // Moments are scaled by 0.01 and forces are left as they are: a moment of 12500 is written as
    // 125 daNm.
    static const double fattore[6] = {1, 0.01, 0.01, 1, 0.01, 1};
    std::size_t foglio = 0;
    corlin::TDatiInviluppo def;
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (a.Tipo != TipoIsolatore && a.Tipo != TipoScivolatore)
            continue;
        // Aggiungi is called once for each entry of nomi; a filter looser than the one in
        // NomiFogliIsolatori would run past its end.
        auto& f = cartella.Aggiungi(nomi[foglio++]);
        const auto& ni = sef.Nodi.at(static_cast<std::size_t>(a.NodoI));
        const auto& nj = sef.Nodi.at(static_cast<std::size_t>(a.NodoJ));
        const double l = std::sqrt((nj.X - ni.X) * (nj.X - ni.X) + (nj.Y - ni.Y) * (nj.Y - ni.Y) +
                                   (nj.Z - ni.Z) * (nj.Z - ni.Z));
        // At least one segment, so the division by segmenti below cannot be by zero; at most 19,
        // which makes 20 points.
        const int segmenti = std::clamp<int>(a.Suddivisioni, 1, 19);
        // Five rows per quantity as the layout reserves them; a member of
        // more points takes as many as it has.
        const int righe = std::max(5, segmenti + 1);
        // Two heading rows, then the six blocks. With 2 segments each block still has 5 rows, the
        // last two without values, and the sheet ends at row 32; with 19 segments it ends at row
        // 122.
        const int ultimaRiga = 2 + 6 * righe;
        // Evenly spaced from one end to the other: a length of 40 in 4 segments gives 0, 10, 20,
        // 30, 40. The same list goes to GetDiagAstaUtente, so that point j of the diagram belongs
        // to row j of each block.
        std::vector<double> posizioni;
        for (int j = 0; j <= segmenti; ++j)
            posizioni.push_back(j * l / segmenti);

        f.Testo(1, 1, "Sollecitazioni");
        f.Testo(1, 2, "ASCISSA [cm]");
        f.Testo(1, 3, "Combinazioni");
        if (colonne > 1)
            f.Unisci(1, 3, 1, colonne + 2);
        for (int c = 1; c <= colonne; ++c) {
            // Fixed combinations show their number; user ones restart from 1, so with 8 fixed the
            // ninth column reads "U 1".
            if (c <= fisse)
                f.Numero(2, c + 2, c);
            else
                f.Testo(2, c + 2, "U " + std::to_string(c - fisse));
        }
        for (int q = 0; q < 6; ++q) {
            // With 5 rows per block the quantities start at rows 3, 8, 13, 18, 23 and 28.
            const int r0 = 3 + q * righe;
            f.Testo(r0, 1, grandezze[q]);
            for (int j = 0; j <= segmenti; ++j)
                f.Numero(r0 + j, 2, posizioni[static_cast<std::size_t>(j)]);
        }
        // Combinations start at column 3, after the quantity and the abscissa. The row formula
        // must match r0 above, or values would land under another quantity.
        for (int c = 1; c <= k; ++c) {
            inviluppi.getDatiInviluppoCombSingola(tipo, c, def);
            const auto d = inviluppi.GetDiagAstaUtente(e, tipo, def, corlin::IE_StrutturaAcciaio, &posizioni, 1.0);
            for (int q = 0; q < 6; ++q)
                for (int j = 0; j <= segmenti; ++j)
                    f.Numero(3 + q * righe + j, c + 2,
                             d.Min.Valori[static_cast<std::size_t>(j)][componente[q]] * fattore[q]);
        }

        // The look: widths, number format, outlines, fills.
        f.Larghezza(1, 4500 / 256.0);
        f.Larghezza(2, 4000 / 256.0);
        for (int c = 3; c <= colonne + 2; ++c)
            f.Larghezza(c, 3000 / 256.0);
        // Many cells get several styles in turn; an abscissa cell takes the number format, then
        // borders, then the teal fill. Each style sets only its own properties, so the result
        // depends on Stile adding to what a cell already has.
        TStileXlsx numero;
        numero.Formato = "###0.00";
        for (int r = 3; r <= ultimaRiga; ++r)
            for (int c = 2; c <= colonne + 2; ++c)
                f.Stile(r, c, numero);
        TStileXlsx scatola;
        scatola.BordoSx = scatola.BordoDx = scatola.BordoSu = scatola.BordoGiu = true;
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= colonne + 2; ++c)
                f.Stile(r, c, scatola);
        TStileXlsx centro;
        centro.Centrato = true;
        f.Stile(1, 3, centro);
        // Runs over all the reserved rows, including those without values, so that each block is
        // closed by a line at its first and last row.
        for (int q = 0; q < 6; ++q)
            for (int j = 0; j < righe; ++j)
                for (int c = 1; c <= colonne + 2; ++c) {
                    TStileXlsx b;
                    b.BordoSx = b.BordoDx = true;
                    b.BordoSu = j == 0;
                    b.BordoGiu = j == righe - 1;
                    f.Stile(3 + q * righe + j, c, b);
                }
        TStileXlsx celeste;
        celeste.Sfondato = true;
        celeste.Sfondo = CelesteIsolatori;
        for (int r = 1; r <= ultimaRiga; ++r)
            f.Stile(r, 1, celeste);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= colonne + 2; ++c)
                f.Stile(r, c, celeste);
        TStileXlsx verde;
        verde.Sfondato = true;
        verde.Sfondo = VerdeAcquaIsolatori;
        // Starts at row 3 so that the abscissa heading keeps the sky blue given just before.
        for (int r = 3; r <= ultimaRiga; ++r)
            f.Stile(r, 2, verde);
    }
    return cartella;
}

} // namespace app
