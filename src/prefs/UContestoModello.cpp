#include "prefs/UContestoModello.h"

#include <algorithm>

#include "checkdata/UModelloVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

namespace prefs {

TContestoModello ContestoDaModello(const nubrel::TInputMovra& m)
{
    TContestoModello c;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    c.Modello = checkdata::DatiModelloVerifiche(m);
    // The record holds 52 storey blocks.
    c.NumPiani = std::clamp<int>(d.NumPiani, 0, std::min(51, nubrel::MaxPiani));
    c.NumPianiUsati = m.numPianiUsati();
    for (int i = 0; i <= c.NumPiani; ++i)
        c.NomiPiani.push_back(m.DatiGenModello.getNomePiano(i));
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        const std::string nome = m.EditorMateriali.getNomeMateriale(vantor2::TTipoMateriale::AcciaioArmature, n);
        if (nome.empty())
            break;
        c.Acciai.push_back(nome);
    }
    c.Esistente = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    c.Buckling = d.Opzioni.EseguiBuckling != 0;
    c.NumModiBuckling = std::clamp<int>(d.Opzioni.ModiBuckling, 0, 1000);
    c.PianiConIsolatori = checkdata::PianiConIsolatori(m);
    if (m.ColonneStratigrafiche)
        c.ColonneStrati = m.ColonneStratigrafiche->caricaListaNomiColonne();
    return c;
}

} // namespace prefs
