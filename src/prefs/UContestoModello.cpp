/*
 * Condenses the structural model into the TContestoModello that the preference pages work from.
 * ContestoDaModello fills it from the general data, the material editor and the check data, and
 * calls SoloFondazioniSuperficiali for the one flag that needs a walk over the beams, rafts and
 * nodes of the storeys. Both take the model as const, and the storey count is clamped before it
 * drives a loop.
 */
#include "prefs/UContestoModello.h"

#include <algorithm>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace prefs {

// True when the model stands on shallow foundations alone: foundation beams,
// foundation rafts or footings on ground, and no plinth on piles, no node
// restrained or on springs without a plinth.
bool SoloFondazioniSuperficiali(const nubrel::TInputMovra& m)
{
    // Only zero or non-zero matters in these counts, so a beam with several foundation pieces, or
    // a node counted twice, does no harm.
    int superficiali = 0, profonde = 0, altre = 0;
    const int ultimo = std::clamp<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 0, nubrel::MaxPiani);
    for (int s = 0; s <= ultimo; ++s) {
        // Every piece of a beam the editor split: a later piece may be the
        // foundation beam.
        for (int n = 1; n <= m.Travi.numElementi(s); ++n)
            for (const int sez : m.SezioniDellaTrave(s, n)) {
                // Section numbers start at 1; one outside the editor's list has no type to look up
                // and is skipped.
                if (sez < 1 || sez > m.EditorTipologie.numTipologie())
                    continue;
                const auto& t = m.EditorTipologie.Tipologia(sez);
                if (t.Fondazione || vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Fondazione)
                    ++superficiali;
            }
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n)
            if (m.SolaiPlatee.Elem(s, n).PlateaFondazione != 0)
                ++superficiali;
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            const auto& nodo = m.GestioneNodi.Elem(s, n);
            if (nodo.TipoPlinto > 0) {
                // A plinth type outside the editor's list counts as deep, which makes the answer
                // false. With a plinth present, the node's own restraints and springs are not
                // looked at.
                const bool valido = nodo.TipoPlinto <= m.EditorTipologiePlinti.numTipi();
                if (valido && m.EditorTipologiePlinti.getTipo(nodo.TipoPlinto).Tipo == 0)
                    ++superficiali;
                else
                    ++profonde;
                continue;
            }
            if (nodo.Vincoli != 0)
                ++altre;
            if (std::any_of(nodo.Molle.begin(), nodo.Molle.end(), [](float k) { return k != 0; }))
                ++altre;
        }
    }
    // A model without any foundation gives false, because at least one shallow one is required.
    return superficiali > 0 && profonde == 0 && altre == 0;
}

TContestoModello ContestoDaModello(const nubrel::TInputMovra& m)
{
    TContestoModello c;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    c.Modello = checkdata::DatiModelloVerifiche(m);
    // The record holds 52 storey blocks.
    c.NumPiani = std::clamp<int>(d.NumPiani, 0, std::min(51, nubrel::MaxPiani));
    c.NumPianiUsati = m.numPianiUsati();
    // Storey 0 is included, so NumPiani = 3 gives four names and the index in the list is the
    // storey number.
    for (int i = 0; i <= c.NumPiani; ++i)
        c.NomiPiani.push_back(m.DatiGenModello.getNomePiano(i));
    // Stops at the first empty name, which keeps Acciai[n - 1] equal to material n. Skipping a gap
    // instead would shift the later entries.
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        const std::string nome = m.EditorMateriali.getNomeMateriale(vantor2::TTipoMateriale::AcciaioArmature, n);
        if (nome.empty())
            break;
        c.Acciai.push_back(nome);
    }
    c.Esistente = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    c.Buckling = d.Opzioni.EseguiBuckling != 0;
    c.FlagIeT = d.ControlloIeT.Esegui != 0;
    c.NumModiBuckling = std::clamp<int>(d.Opzioni.ModiBuckling, 0, 1000);
    c.PianiConIsolatori = checkdata::PianiConIsolatori(m);
    c.SoloFondazioniSuperficiali = SoloFondazioniSuperficiali(m);
    // The column object may be absent; the list then keeps its initial state.
    if (m.ColonneStratigrafiche)
        c.ColonneStrati = m.ColonneStratigrafiche->caricaListaNomiColonne();
    return c;
}

} // namespace prefs
