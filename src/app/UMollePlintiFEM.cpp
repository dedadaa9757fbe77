/*
 * Settles which strata column a plinth's spring model uses, hands it with the model's materials to
 * the femprep solver, and records it in the model once the solver returns.
 */
#include "app/UMollePlintiFEM.h"

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace movra {

int ColonnaMollePlinto(const nubrel::TInputMovra& m, int NumCol)
{
    const auto& strati = *m.ColonneStratigrafiche;
    const int n = NumCol > 0 ? NumCol : strati.Dati().ColonnaFEM;
    // A positive NumCol out of range is refused, not replaced by the recorded column: with 3
    // columns, 4 throws.
    if (n < 1 || n > strati.numColonne())
        throw vantor::EMovra("Nessuna colonna stratigrafica valida per il calcolo delle molle del plinto");
    return n;
}

void InputMovra1TipologiePlintoModelloFEM(nubrel::TInputMovra& m, const std::string& pathArchTmp,
                                          const TSceltaMollePlinto& scelta, const femprep::TDatiPlintoFEM& tipoPlinto,
                                          std::array<double, 6>& K, const femprep::TVisualizzaMollePlinto& VisPlot)
{
    // Leaving before the column lookup lets kind 0 pass even when the model has no valid column.
    if (tipoPlinto.Tipo == 0)
        return;
    const int col = ColonnaMollePlinto(m, scelta.NumCol);
    // If this throws, ColonnaFEM keeps its previous value.
    femprep::CalcolaMollePlintoModelloFEM(pathArchTmp, scelta.Opzioni, K, m.EditorMateriali, tipoPlinto,
                                          m.ColonneStratigrafiche->getColonna(col), VisPlot);
    // The strata deletion asks whether this column is in use.
    m.ColonneStratigrafiche->Dati().ColonnaFEM = static_cast<int16_t>(col);
}

} // namespace movra
