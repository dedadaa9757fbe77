#include "report/walls/URelazione_VerificheMuratura.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"

namespace report {

// The records are those the masonry check writes through its offsets.
static_assert(offsetof(TVerMurDM08Blocco, Rho) == checks::MurNtc::Rho);
static_assert(offsetof(TVerMurDM08Blocco, HoSuT) == checks::MurNtc::Lambda);
static_assert(offsetof(TVerMurDM08Blocco, CodErrSnellezza) == checks::MurNtc::CodSnellezza);
static_assert(offsetof(TVerMurDM08Blocco, PF_Sup) == checks::MurNtc::PF1);
static_assert(offsetof(TVerMurDM08Blocco, PF_Inf) == checks::MurNtc::PF0);
static_assert(offsetof(TVerMurDM08Blocco, Scorr_Sup) == checks::MurNtc::TS1);
static_assert(offsetof(TVerMurDM08Blocco, Scorr_Inf) == checks::MurNtc::TS0);
static_assert(offsetof(TVerMurDM08Blocco, EseguitaSld) == checks::MurNtc::FlagSLD);
static_assert(offsetof(TVerMurDM08Blocco, PFSld_Sup) == checks::MurNtc::PF1Sld);
static_assert(offsetof(TVerMurDM08Blocco, PFSld_Inf) == checks::MurNtc::PF0Sld);
static_assert(offsetof(TVerMurDM08Blocco, ScorrSld_Sup) == checks::MurNtc::TS1Sld);
static_assert(offsetof(TVerMurDM08Blocco, ScorrSld_Inf) == checks::MurNtc::TS0Sld);
static_assert(offsetof(TVerMurDM08Blocco, ComprLat_Sup) == checks::MurNtc::CV1);
static_assert(offsetof(TVerMurDM08Blocco, ComprLat_Inf) == checks::MurNtc::CV0);
static_assert(offsetof(TVerMurDM08Blocco, FuoriPiano) == checks::MurNtc::FP);
static_assert(offsetof(TVerMurDM08Blocco, TaglioDiag_Sup) == checks::MurNtc::TD1);
static_assert(offsetof(TVerMurDM08Blocco, TaglioDiag_Inf) == checks::MurNtc::TD0);
static_assert(offsetof(TVerMurDM08Blocco, EseguitaTaglioDiag) == checks::MurNtc::FlagFP);
static_assert(sizeof(TVerMurDM08Blocco) == checks::MurNtc::Blocco && sizeof(TVerMurDM08Maschio) == checks::MurNtc::Pezzo);
static_assert(offsetof(TVerMurDM05Maschio, PF_Sup) == checks::MurDM05::PF1);
static_assert(offsetof(TVerMurDM05Maschio, PF_Inf) == checks::MurDM05::PF0);
static_assert(offsetof(TVerMurDM05Maschio, Scorr_Sup) == checks::MurDM05::TS1);
static_assert(offsetof(TVerMurDM05Maschio, Scorr_Inf) == checks::MurDM05::TS0);
static_assert(offsetof(TVerMurDM05Maschio, ComprLat_Sup) == checks::MurDM05::CL1);
static_assert(offsetof(TVerMurDM05Maschio, ComprLat_Inf) == checks::MurDM05::CL0);
static_assert(sizeof(TVerMurDM05Maschio) == checks::MurDM05::Pezzo);

static_assert(offsetof(TVerMurArmMaschio, PF_X_C2) == checks::SezParete::Verifica);
static_assert(offsetof(TVerMurArmPF, Mrd) == checks::SezParete::MRd && offsetof(TVerMurArmPF, S) == checks::SezParete::Coeff &&
              offsetof(TVerMurArmPF, Nsd) == checks::SezParete::N && offsetof(TVerMurArmPF, Msd) == checks::SezParete::M);
static_assert(offsetof(TVerMurArmMaschio, AreaTot) == checks::SezParete::AreaTot);
static_assert(offsetof(TVerMurArmMaschio, NumFerriBordo) == checks::SezParete::Barre1);
static_assert(offsetof(TVerMurArmMaschio, DiamFerriBordo) == checks::SezParete::Fi1);
static_assert(offsetof(TVerMurArmMaschio, PassoFerriBordo) == checks::SezParete::Passo1);
static_assert(offsetof(TVerMurArmMaschio, NumFerriDistr) == checks::SezParete::Barre2);
static_assert(offsetof(TVerMurArmMaschio, DiamFerriDistr) == checks::SezParete::Fi2);
static_assert(offsetof(TVerMurArmMaschio, RigheDistr) == checks::SezParete::Righe2);
static_assert(offsetof(TVerMurArmMaschio, PassoFerriDistr) == checks::SezParete::Passo2);
static_assert(offsetof(TVerMurArmMaschio, RigheBordo) == checks::SezParete::Righe1);
static_assert(offsetof(TVerMurArmMaschio, CodSezione) == checks::MurArm::CodSezione);
static_assert(offsetof(TVerMurArmMaschio, CodTaglio) == checks::MurArm::CodArmatura);
static_assert(offsetof(TVerMurArmMaschio, NsdTaglio) == checks::MurArm::N);
static_assert(offsetof(TVerMurArmMaschio, TsdTaglio) == checks::MurArm::V);
static_assert(offsetof(TVerMurArmMaschio, DiamFerriOrizz) == checks::MurArm::Diametro);
static_assert(offsetof(TVerMurArmMaschio, PassoFerriOrizz) == checks::MurArm::Passo);
static_assert(offsetof(TVerMurArmMaschio, NumFerriOrizz) == checks::MurArm::BarreStrato);
static_assert(offsetof(TVerMurArmMaschio, StratiOrizz) == checks::MurArm::Strati);
static_assert(offsetof(TVerMurArmMaschio, fvk) == checks::MurArm::fvd);
static_assert(offsetof(TVerMurArmMaschio, TrdTaglio) == checks::MurArm::Vres);
static_assert(offsetof(TVerMurArmMaschio, STaglio) == checks::MurArm::Coeff);
static_assert(sizeof(TVerMurArmMaschio) == checks::MurArm::Pezzo);

TVerMurArmMaschio MaschioMurArm(const checkdata::TParete& p, int k)
{
    if (k < 1 || k > 20)
        return {};
    return p.VerMurArm.Get<TVerMurArmMaschio>(sizeof(TVerMurArmMaschio) * static_cast<std::size_t>(k - 1));
}

TVerMurDM08Maschio MaschioMurDM08(const checkdata::TParete& p, int k)
{
    if (k < 1 || k > 20)
        return {};
    return p.VerMurDM08.Get<TVerMurDM08Maschio>(sizeof(TVerMurDM08Maschio) * static_cast<std::size_t>(k - 1));
}

TVerMurDM05Maschio MaschioMurDM05(const checkdata::TParete& p, int k)
{
    if (k < 1 || k > 20)
        return {};
    return p.VerMurDM05.Get<TVerMurDM05Maschio>(sizeof(TVerMurDM05Maschio) * static_cast<std::size_t>(k - 1));
}

TVerMurDM08Blocco BloccoMurDM08(const TVerMurDM08Maschio& m, uint8_t statoLimite)
{
    return statoLimite == 0 ? m.Slv : statoLimite == 8 ? m.Slc : m.Sld;
}

bool BloccoMurEseguito(const TVerMurDM08Blocco& b)
{
    const uint8_t c = b.PF_Inf.CodErr;
    return b.Eseguita != 0 && c != checks::CodMaschioGeometriaNulla && c != checks::CodMaschioMaterialeNullo &&
           c != checks::CodMaschioRigheMancanti;
}

TLayoutMuratura LayoutRisultatiMuratura(const checkdata::TParete& p)
{
    // The record reader loads a layout only for the plain masonry kind, and
    // the one its stored design code names; the other kinds (with ties,
    // nonlinear, simplified) keep their results in blocks of their own.
    if (p.Mater != checkdata::MatMuratura || p.TipoMuratura != checkdata::TMuratura_Norm)
        return TLayoutMuratura::Nessuno;
    if (p.Normativa == vantor::TNormativa::Norm2 || p.Normativa == vantor::TNormativa::Eurocodici)
        return TLayoutMuratura::DM05;
    if (p.Normativa == vantor::TNormativa::DM2008 || p.Normativa == vantor::TNormativa::DM2018)
        return TLayoutMuratura::DM08;
    return TLayoutMuratura::Nessuno;
}

} // namespace report
