#pragma once
// Small concrete building models for the preparation tests: material 1 is
// C25/30, section 1 a 30x30 column, section 2 a 30 cm wide beam, storeys of
// 300 cm on the given grid lines.
#include <string>
#include <utility>
#include <vector>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace femprep_prova {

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

struct TelaioProva {
    nubrel::TInputMovra m;
    int pil = 0, tra = 0;
    explicit TelaioProva(int piani, const std::vector<std::pair<float, float>>& fili = {}, float hTrave = 50)
    {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        pil = m.AggiungiTipologia(Rettangolo("P30x30", 30, 30));
        const int h = static_cast<int>(hTrave);
        tra = m.AggiungiTipologia(Rettangolo("T30x" + std::to_string(h), 30, hTrave));
        for (int p = 1; p <= piani; ++p)
            m.ImpostaPiano(p, "Piano " + std::to_string(p), 300);
        for (const auto& [x, y] : fili)
            m.AggiungiFiloFisso(x, y);
    }
    void Incastra(int filo) { m.GestioneNodi.setVincoliEsterni(0, filo, 63); }
};

} // namespace femprep_prova
