/*
 * Computes the six spring stiffnesses of a plinth with a finite element run and remembers the
 * answers. TRispostaMollePlinti::Calcola first looks for an earlier answer in noti_; failing that,
 * it turns the plinth type into solver input, asks for the options and starts the run. The run
 * settles the strata column through ColonnaMollePlinto and then records it in the model. The
 * options last chosen stay in ultime_ and are offered at the next question.
 */
#include "app/model/UMollePlintiFEM.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace movra {

int ColonnaMollePlinto(const nubrel::TInputMovra& m, int NumCol)
{
    const auto& strati = *m.ColonneStratigrafiche;
    const int n = NumCol > 0 ? NumCol : strati.Dati().ColonnaFEM;
    // Without any strata column the count is 0 and every n fails here.
    if (n < 1 || n > strati.numColonne())
        throw vantor::EMovra("Nessuna colonna stratigrafica valida per il calcolo delle molle del plinto");
    return n;
}

void InputMovra1TipologiePlintoModelloFEM(nubrel::TInputMovra& m, const std::string& pathArchTmp,
                                          const TSceltaMollePlinto& scelta, const femprep::TDatiPlintoFEM& tipoPlinto,
                                          std::array<double, 6>& K, const femprep::TVisualizzaMollePlinto& VisPlot)
{
    // Tested before the column, so a kind with nothing to compute raises no error in a model
    // without strata.
    if (tipoPlinto.Tipo == 0)
        return;
    const int col = ColonnaMollePlinto(m, scelta.NumCol);
    // If this throws, the model keeps the column it had recorded before.
    femprep::CalcolaMollePlintoModelloFEM(pathArchTmp, scelta.Opzioni, K, m.EditorMateriali, tipoPlinto,
                                          m.ColonneStratigrafiche->getColonna(col), VisPlot);
    // The strata deletion asks whether this column is in use.
    m.ColonneStratigrafiche->Dati().ColonnaFEM = static_cast<int16_t>(col);
}

femprep::TDatiPlintoFEM DatiPlintoFEMDaTipologia(const vantor2::TTipologiaPlinti& t)
{
    femprep::TDatiPlintoFEM p;
    p.NumMatCls = t.NumMatCls >= 1 ? t.NumMatCls : 1;
    p.H = t.H;
    p.B = t.B;
    p.L = t.L;
    if (!(t.B > 0) || !(t.L > 0) || !(t.H > 0))
        return p;
    if (t.Tipo == 0) {
        p.Tipo = 12;
        return p;
    }
    // Indexed by the number of piles: 4 gives kind 5, 7 gives kind 10. Slot 0 is a filler, since
    // the next test asks for at least one pile.
    static constexpr int Tipi[] = {0, 1, 2, 3, 5, 7, 9, 10};
    if (t.NumPali < 1 || t.NumPali > 7 || !(t.DiametroPalo > 0) || t.LunghezzaPalo <= 0)
        return p;
    p.Tipo = Tipi[t.NumPali];
    p.D = t.DiametroPalo;
    p.Lp = t.LunghezzaPalo;
    const double a = std::min(t.B, t.L), D = p.D;
    // The radius that puts the outermost piles at c = D/2 from the edge,
    // from the plan dimension the spring model gives each cap.
    p.c = D / 2;
    // c is the gap between a pile's face and the cap's edge. Two piles of D 40 in a cap 300 long
    // have c 20 and s = (300 - 40 - 40) / 2 = 110, so each pile axis is 40 from the edge. A single
    // pile stands at the centre and takes what the side leaves: (100 - 40) / 2 = 30 for a side of
    // 100.
    switch (p.Tipo) {
    case 1: p.c = (a - D) / 2; p.s = 0; break;
    case 2: p.s = (std::max(t.B, t.L) - D - 2 * p.c) / 2; break;
    case 3: p.s = a / (2 * std::sin(std::numbers::pi / 3)) - D / 2 - p.c; break;
    case 5: p.s = (a / 2 - D / 2 - p.c) / std::sin(std::numbers::pi / 4); break;
    default: p.s = (a - D - p.c) / 2; break;
    }
    // Only the single pile can give a negative c, when it is wider than the cap. For the others s
    // must exceed the pile radius: two piles of D 40 in a cap 120 long give s 20 and are refused.
    if (p.c < 0 || (p.Tipo > 1 && !(p.s > D / 2)))
        throw vantor::EMovra("Plinto \"" + t.Nome + "\": dimensioni in pianta insufficienti per " +
                             std::to_string(t.NumPali) + (t.NumPali == 1 ? " palo" : " pali") + " di diametro " +
                             std::to_string(static_cast<int>(std::lround(D))) + " cm");
    return p;
}

void TRispostaMollePlinti::Calcola(nubrel::TInputMovra& m, const std::string& cartella,
                                   const vantor2::TTipologiaPlinti& tipo, const vantor2::TMaterCls& cls,
                                   const TChiediScelteMollePlinti& chiedi, vantor::TArrayChk<float, 1, 6>& k)
{
    const auto& strati = m.ColonneStratigrafiche->Dati();
    // The restraint a type keeps is this calculation's own result: a type
    // that has just taken it is still the same plinth.
    auto senzaVincolo = [](vantor2::TTipologiaPlinti t) {
        t.VincoloFisso = false;
        t.Rigidezze = {};
        return t;
    };
    for (const auto& n : noti_)
        if (n.Tipo == senzaVincolo(tipo) && n.Cls == cls && n.NumColonne == strati.NumColonne && n.Colonne == strati.Colonne) {
            if (n.K)
                for (int i = 1; i <= 6; ++i)
                    k[i] = static_cast<float>((*n.K)[static_cast<std::size_t>(i - 1)]);
            return;
        }
    const femprep::TDatiPlintoFEM dati = DatiPlintoFEMDaTipologia(tipo);
    // Nothing is added to noti_ here, so the type is examined again at the next request.
    if (dati.Tipo == 0)
        return;
    Noto nuovo{senzaVincolo(tipo), cls, strati.NumColonne, strati.Colonne, std::nullopt};
    femprep::TScelteStratiPlinti iniziali = ultime_;
    // Svuota does not reset ultime_, so its column may not exist in the model now open. With 3
    // columns, a remembered 5 gives way to ColonnaFEM if that is in range, else to 1.
    if (iniziali.NumCol < 1 || iniziali.NumCol > strati.NumColonne)
        iniziali.NumCol = strati.ColonnaFEM >= 1 && strati.ColonnaFEM <= strati.NumColonne ? strati.ColonnaFEM
                                                                                             : (strati.NumColonne > 0 ? 1 : 0);
    // An empty chiedi counts as a cancelled dialog.
    const auto scelte = chiedi ? chiedi(strati, iniziali) : std::optional<femprep::TScelteStratiPlinti>{};
    if (scelte) {
        ultime_ = *scelte;
        TSceltaMollePlinto scelta;
        scelta.NumCol = scelte->NumCol;
        scelta.Opzioni = femprep::OpzioniDaScelte(*scelte);
        std::array<double, 6> K{};
        InputMovra1TipologiePlintoModelloFEM(m, cartella, scelta, dati, K);
        nuovo.K = K;
        for (int i = 1; i <= 6; ++i)
            k[i] = static_cast<float>(K[static_cast<std::size_t>(i - 1)]);
    }
    // Reached after a cancellation too, but not when the run throws: the same plinth then brings
    // up the question again, starting from the choices just saved in ultime_.
    noti_.push_back(std::move(nuovo));
}

} // namespace movra
