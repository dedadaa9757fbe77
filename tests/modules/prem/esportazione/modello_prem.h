#pragma once
// The lattice-beam test model, shared by the export's engine test and its
// window test: one storey with the beam line 1-2-3 of two lattice spans (a
// self-supporting one and a propped one) and the concrete beam 2-4.
#include <string>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace prem_test {

inline vantor2::TSezione Rettangolo(const std::string& nome, float b, float h)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = nome;
    s.NumMateriale = 1;
    s.D[1] = b;
    s.D[2] = h;
    return s;
}

// Columns 30x30, 300 cm high, at grid lines 1 (0, 0), 2 (600, 0), 3 (900, 0)
// and 4 (600, 500); beam 1-2 a lattice beam 'Z' of sub-kind 1 (slab 6 cm on
// a web 30 wide and 24 high, the slab 20 cm wider) of the self-supporting
// type 1 carrying a 4 m slab 24 cm thick of 300 daN/m², beam 2-3 the same section of
// the propped type 2, beam 2-4 a concrete beam 30x50.
inline void CreaModello(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    const int pil = m.AggiungiTipologia(Rettangolo("P30x30", 30, 30));
    const int tra = m.AggiungiTipologia(Rettangolo("T30x50", 30, 50));
    vantor2::TSezione z;
    z.Forma = 'Z';
    z.Nome = "PREM T";
    z.NumMateriale = 1;
    z.NumMateriale2 = 1;
    z.SottoTipoZ = 1;
    z.E[1] = 6;
    z.E[2] = 20;
    z.E[3] = 4;
    z.E[6] = 30;
    z.E[7] = 20;
    z.NumTipologiaPREM = 1;
    const int prem = m.AggiungiTipologia(z);
    z.Nome = "PREM puntellata";
    z.NumTipologiaPREM = 2;
    const int puntellata = m.AggiungiTipologia(z);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {600.0f, 0.0f}, {900.0f, 0.0f}, {600.0f, 500.0f}})
        m.AggiungiFiloFisso(x, y);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoPREM t;
        t.Nome = "Autoportante";
        t.Fondello = 3;
        t.DiamCorrenteSup = 2.0f;
        t.DiamCorrenteInf = 1.6f;
        d.TipiPREM.push_back(t);
        t.Nome = "Puntellata";
        t.NonAutoportante = 1;
        t.Categoria = 1;
        t.Fondello = 0;
        d.TipiPREM.push_back(t);
        nubrel::TTipoSolaio ts;
        ts.Numero = 1;
        ts.Solaio.PesoProprio = 300;
        ts.Solaio.Spessore = 24;
        d.TipiSolaio.push_back(ts);
    });
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.TipoSolaio1 = 1;
    c.LuceDx = 400;
    m.InserisciCarico(c, 1);
    for (int f : {1, 2, 3, 4}) {
        m.InserisciPilastro(f, 1, pil, false);
        m.GestioneNodi.setVincoliEsterni(0, f, 63);
    }
    m.InserisciTrave(1, 2, 1, prem);
    m.InserisciTrave(2, 3, 1, puntellata);
    m.InserisciTrave(2, 4, 1, tra);
}

} // namespace prem_test
