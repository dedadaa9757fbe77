#pragma once
// The benchmarks' framed building: a square grid of bays of 5 m, storeys of
// 3.20 m, a column on every grid line and beams both ways at every storey.
#include <string>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

inline void TelaioRegolare(nubrel::TInputMovra& m, int campate, int piani, int pilastro, int trave, bool incastraBase)
{
    for (int p = 1; p <= piani; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), 320);
    const int n = campate + 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.AggiungiFiloFisso(static_cast<float>(i * 500), static_cast<float>(j * 500));
    auto filo = [n](int i, int j) { return i * n + j + 1; };
    if (incastraBase)
        for (int f = 1; f <= n * n; ++f)
            m.GestioneNodi.setVincoliEsterni(0, f, 63);
    for (int p = 1; p <= piani; ++p) {
        for (int f = 1; f <= n * n; ++f)
            m.InserisciPilastro(f, p, pilastro, false);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (i + 1 < n)
                    m.InserisciTrave(filo(i, j), filo(i + 1, j), p, trave, false);
                if (j + 1 < n)
                    m.InserisciTrave(filo(i, j), filo(i, j + 1), p, trave, false);
            }
    }
}

// The same building in C25/30 and B450C with rectangular columns and beams of
// the given sizes (cm), on a new model.
inline void TelaioRegolareCA(nubrel::TInputMovra& m, int campate, int piani, int bPil, int hPil, int bTrave,
                             int hTrave, bool incastraBase)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione s;
    s.Forma = 'R';
    s.NumMateriale = s.NumMateriale2 = 1;
    s.Nome = "P" + std::to_string(bPil) + "x" + std::to_string(hPil);
    s.D[1] = static_cast<float>(bPil);
    s.D[2] = static_cast<float>(hPil);
    const int pil = m.AggiungiTipologia(s);
    s.Nome = "T" + std::to_string(bTrave) + "x" + std::to_string(hTrave);
    s.D[1] = static_cast<float>(bTrave);
    s.D[2] = static_cast<float>(hTrave);
    const int tra = m.AggiungiTipologia(s);
    TelaioRegolare(m, campate, piani, pil, tra, incastraBase);
}
