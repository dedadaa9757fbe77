#pragma once
// A small foundation made with the model's operations, for the tests of the
// checks, the report and the drawings of plinths on piles.
#include <string>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace esempio_test {

// The isolated footing of the example (fixed line 1) and, on fixed line 2,
// a 30 x 30 column of 200 000 daN on a 300 x 300 x 100 cap over four bored
// piles D 60, L 1200, shifted 20 cm along x under the column, on two sands.
// With `micropali` the cap stands on four micropiles D 20, L 1400 with an
// 88.9 mm S355 casing and carries 20 000 daN. `numPali`, `B` (along x)
// and `L` (along y) give another cap of bored piles.
inline void CreaPlintiSuPali(nubrel::TInputMovra& m, bool micropali, int numPali = 4, float B = 300, float L = 300)
{
    nubrel::CreaPlintoIsolatoEsempio(m);
    m.AggiungiFiloFisso(800, 0);
    m.InserisciPilastro(2, 1, 1);
    m.GestioneNodi.setVincoliEsterni(0, 2, 63);
    m.GestioneNodi.setCarichi(1, 2, 1, 0, 0, micropali ? -20000 : -200000);
    if (micropali)
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S355";
            s.fk = 3550;
            s.fk2 = 5100;
            s.E = 2100000;
            s.Gamma = 1.05f;
        });
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto su " + std::to_string(numPali) + " pali";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.Tipo = 1;
    t.B = B;
    t.L = L;
    t.H = 100;
    t.NumPali = numPali;
    t.DiametroPalo = 60;
    t.LunghezzaPalo = 1200;
    if (micropali) {
        t.Nome = "Plinto su 4 micropali";
        t.DiametroPalo = 20;
        t.LunghezzaPalo = 1400;
        t.CategoriaPalo = vantor2::TTipologiaPlinti::Micropalo;
        t.DiametroCamicia = 88.9f;
        t.SpessoreMinCamicia = 8;
        t.SpessoreMaxCamicia = 12.5f;
        t.IniezioneMicropalo = 1;
        t.NumMatAccCarp = 1;
    }
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.EccX = 20;
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 2;
    const float sp[] = {500, 1000}, fi[] = {28, 34}, g[] = {1800, 1900}, gs[] = {900, 950};
    for (int i = 1; i <= 2; ++i) {
        auto& s = c.Strati[i];
        s.Val[vantor2::TStrato::Spessore] = sp[i - 1];
        s.Val[vantor2::TStrato::PesoVolume] = g[i - 1];
        s.Val[vantor2::TStrato::PesoVolumeSommerso] = gs[i - 1];
        s.Val[vantor2::TStrato::AngoloAttrito] = fi[i - 1];
        s.Val[vantor2::TStrato::ModuloElastico] = 100000;
        s.Val[vantor2::TStrato::ModuloTaglio] = 100;
        s.Val[vantor2::TStrato::OCR] = 1;
        s.Val[vantor2::TStrato::Poisson] = 0.3f;
    }
    pl.ColonnaStrati = m.ColonneStratigrafiche->aggiungiColonna(c);
    m.ImpostaPlinto(2, 0, pl);
}

} // namespace esempio_test
