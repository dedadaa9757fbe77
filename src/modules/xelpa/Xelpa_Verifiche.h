#pragma once
// Checks of one cross-laminated timber panel (wall or floor plate) at the
// ultimate and serviceability limit states, at every mesh node for every
// combination (EN 1995-1-1 and the usual CLT rules): normal stresses with
// bending (6.2.3, 6.2.4, with the system factor k_sys of 6.6), in-plane
// shear with torsion of the glued crossings, out-of-plane shear and rolling
// shear, stability of the compressed panel (6.3.2) and, for floors,
// deflection (2.2.3, 2.3.2.2). Every check keeps its governing case.
//
// Design choices where the usual rules leave room, stated for the user:
// - k_c is 1 up to a relative slenderness of 0.3 and never above 1
//   (EN 1995-1-1 6.3.2(2));
// - compression and bending add linearly (on the safe side of (6.19));
// - the torsion of the glued crossings is checked against
//   f_T,d = k_mod·2.5/γM, the board shear against k_sys·f_v,d, in the
//   quadratic interaction (τV/fv)² + (τT/fT)²;
// - rolling shear resists f_R,d = 2·1.25·f_t,90,d (≈ 1.0 N/mm² for C24);
// - the buckling length is β times the panel's extent in the direction of
//   the compression; shear deformation is neglected.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "modules/xelpa/Xelpa_Calcolo.h"
#include "modules/xelpa/Xelpa_Tipi.h"
#include "platform/vantor/Errori.h"

namespace checkdata {
struct TXelpa_Verifiche_Input;
struct TXlam;
}

namespace xelpa {

// Input the panel check cannot work with (no layers, a layer of zero
// thickness, a timber without strength, forces that are not numbers).
class EXlamDatiNonValidi : public vantor::EMovra {
public:
    using vantor::EMovra::EMovra;
};

struct TXelpa_DatiGEN {
    WdT_DestUSO_Xelpa IFunzElem = Xelpa_Generico;
    std::array<int32_t, 3> Lim{}; // span/n of the three deflection checks
};

// A mesh node in the panel's plane (cm) with its forces and displacements
// per base action.
struct TNodoXelpa {
    int32_t ID = 0;
    double x = 0, y = 0;
};

class TXelpa_Verifiche {
public:
    TXelpa_Verifiche();

    void InizializzaStruttura();
    void VerificheNonEffettuate();
    // Loads the input; bad input is an EXlamDatiNonValidi with its reason.
    void SetClasse(const checkdata::TXelpa_Verifiche_Input& in);

    // Design strengths of every layer for combination cmb (1-based).
    void Resistenze(int cmb);
    double ksys() const;
    double beta_c() const;
    double coefficienteSbandamento(double EA, double EI, double beta, double l_0) const;
    void coefficientiSbandamento(double& kcX, double& kcY) const;
    // The buckling-length factor the stability check applies to the panel's
    // extent. With β "da Geometria" (mode 0, the check run's) the factor
    // scales the panel's own length between its outermost edges, the only
    // restraints the panel knows of: a member held at its ends alone buckles
    // over no less than half its length (both ends fixed, Euler's fourth
    // case), so a smaller factor is taken as 0.5. A factor given by hand
    // (mode 1, not below 0.1) may stand for bracing the panel does not show
    // and is applied as it is. β not above 0 is 1.
    double BetaSbandamento() const;
    static constexpr double BetaMinimoGeometria = 0.5;
    // The note telling that a factor typed "da Geometria" (mode 0) below
    // BetaMinimoGeometria is taken as it: "β da geometria 0.05 portato a
    // 0.50: …"; empty when the factor stands as typed.
    static std::string NotaBetaGeometria(double beta, uint8_t modo);
    // The lines the stability outcomes carry: the factor applied and, when
    // it was raised, the note of NotaBetaGeometria.
    std::vector<std::string> RigheBetaSbandamento() const;
    // True for the two stability outcomes of Riepiloghi().
    bool RiepilogoStabilita(const TRiepilogoVerifica* r) const { return r == &RV_Stab[0] || r == &RV_Stab[1]; }
    double KMod(int cmb) const;
    double GammaM() const;
    int NumCombinazioni() const { return static_cast<int>(comb_.size()); }

    // The single-node, single-combination checks (nod 0-based).
    void VerificaTensoPressoFlessione(int cmb, int nod, std::array<TRiepilogoVerifica, 2>& esito);
    void VerificaStabilita(int cmb, int nod, std::array<TRiepilogoVerifica, 2>& esito);
    void VerificaTaglioTorsione(int cmb, int nod, double& coef);
    void VerificaTaglioFuoriPiano(int cmb, int nod, double& coefTx, double& coefTy, double& coefRx, double& coefRy);
    void VerificaDeformabilita(int cmb, const checkdata::TCombinazioneAsta& ist, const checkdata::TCombinazioneAsta& fin,
                               double& coef_ist, double& coef_fin_net, double& coef_fin);

    // Drivers: cmb <= 0 every combination, else that one alone.
    void VResistenzaSigma(int cmb);
    void VResistenzaTau(int cmb);
    void VStabilita(int cmb);
    void VDeformabilita(int cmb);
    void VerificheTutte(int cmb);

    // The combinations of the instantaneous (true) or final deflection:
    // per combination slot, the characteristic, frequent or quasi-permanent
    // combination whose deformability is asked, final ones with the creep
    // of EN 1995-1-1 2.3.2.2 (c_j·(1 + ψ2,j·k_def), ψ2 = 1 for permanent
    // actions); the other slots inactive.
    std::vector<checkdata::TCombinazioneAsta> Crea_COMB_DEF(bool istantanea) const;

    // True when some outcome was performed.
    bool QualcheVerificaEseguita() const;
    // Every performed outcome passed (false when nothing was performed).
    bool EsitoVerifiche() const;
    // The twelve outcomes into a record's block and back.
    void CopiaInXlam(checkdata::TXlam& x) const;
    void CaricaDaXlam(const checkdata::TXlam& x);
    // The twelve outcomes in the summary order.
    std::vector<const TRiepilogoVerifica*> Riepiloghi() const;
    std::vector<TRiepilogoVerifica*> Riepiloghi();
    // The pass rule of every outcome, that of the stored records: the
    // utilisation read to two decimals is not above 1.
    static bool Superata(double u);
    // The verdict lines of the report summary; true only when every
    // performed outcome passed.
    bool CdUscita(std::vector<std::string>& righe) const;

    TXelpa_Laminato Laminato;
    std::vector<TNodoXelpa> Nodi;
    std::vector<std::vector<TSforziGeneralizzati>> SollecitazioniNodi; // per node, per base action
    std::vector<std::vector<double>> SpostamentiNodi;                  // w per node, per base action (cm)
    std::vector<std::array<double, 2>> Contorno;                       // outer contour (cm)
    TXelpa_DatiGEN DaGeXelpa;
    std::array<TRiepilogoVerifica, 2> RV_N;
    std::array<TRiepilogoVerifica, 3> RV_T;
    std::array<TRiepilogoVerifica, 2> RV_R;
    std::array<TRiepilogoVerifica, 3> RV_D;
    std::array<TRiepilogoVerifica, 2> RV_Stab;
    bool VerificaEs = false;
    std::string NomeElem;

private:
    const checkdata::TCombinazioneAsta& Combinazione(int cmb) const;
    bool CombinazioneResistenza(const checkdata::TCombinazioneAsta& c) const;
    TSforziGeneralizzati SollecitazioniCombinate(int cmb, int nod) const;
    // Strengths, combined forces and the stresses of the membrane and plate
    // forces of node nod in combination cmb; false for an inactive one.
    bool TensioniNodo(int cmb, int nod, TSforziGeneralizzati& SG, TTensioniSezione& tn, TTensioniSezione& tm);
    double Estensione(int asse) const;
    std::vector<int> Combinazioni(int cmb) const;

    std::vector<checkdata::TCombinazioneAsta> comb_;
    std::vector<checkdata::TAzioneBase> azioni_;
    quarnet::TMatLegno mat_;
    uint8_t classeServ_ = 1, norma_ = NX_DM2018;
    double beta_ = 1;
    uint8_t modoBeta_ = 0;
    bool kModImposto_ = false, gammaImposto_ = false;
    double kMod_ = 0, gamma_ = 0;
    std::array<bool, 3> resistenza_{}, deformabilita_{}; // characteristic, frequent, quasi-permanent
};

} // namespace xelpa
