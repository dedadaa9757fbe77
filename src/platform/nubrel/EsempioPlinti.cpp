// The example building on direct footings over a layered soil column.
#include "platform/nubrel/EsempioPlinti.h"

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Strati.h"

namespace nubrel {

void CreaEdificioPlinti(TInputMovra& m)
{
    CreaEdificioEsempio(m);
    // The soil's subgrade modulus: the springs of the footings and the
    // damage-limit residual settlement take it.
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) { d.Materiali.WinklerTrasl = 3; });
    vantor2::TColStrato c;
    c.Nome = "Argilla su sabbie";
    c.PresFalda = true;
    c.ProfFalda = 300;
    c.NumStrati = 3;
    // Unit weights daN/m³, cohesions and moduli daN/cm², SPT blows; the
    // clay's undrained cohesion last.
    const TStratoEsempio strati[3] = {
        {"Argilla limosa consistente", 150, 2000, 1000, 26, 0.15f, 150, 0.35f, 55, 2, 15, 1.2f},
        {"Sabbia media", 480, 1900, 950, 32, 0, 250, 0.3f, 95, 1, 20},
        {"Ghiaia sabbiosa", 2400, 2000, 1050, 36, 0, 600, 0.3f, 230, 1, 40}};
    for (int i = 1; i <= 3; ++i)
        ImpostaStratoEsempio(c, i, strati[i - 1]);
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    auto tipo = [&](const char* nome, float B, float H) {
        vantor2::TTipologiaPlinti t;
        t.Nome = nome;
        t.NumMatCls = 1;
        t.NumMatAcc = 1;
        t.B = t.L = B;
        t.H = H;
        return m.EditorTipologiePlinti.Aggiungi(t);
    };
    const int angolo = tipo("Plinto 340x340", 340, 90);
    const int bordo = tipo("Plinto 300x300", 300, 80);
    const int centro = tipo("Plinto 320x320", 320, 90);
    // Lines 1 2 3 / 4 5 6 / 7 8 9: corners 1 3 7 9, the inner line 5.
    for (int f = 1; f <= 9 && f <= m.FiliFissi.numFili(); ++f) {
        TPlinto pl;
        pl.Tipo = f == 5 ? centro : (f == 1 || f == 3 || f == 7 || f == 9) ? angolo : bordo;
        pl.ColonnaStrati = colonna;
        m.ImpostaPlinto(f, 0, pl, f == 9);
    }
    m.SvuotaStoria();
}

} // namespace nubrel
