#pragma once
// The fibre hinge sections of the concrete members of the pushover model,
// built the way the driver builds every member end: the member's materials
// (core and cover concrete of each end, a concrete jacket, the FRP strips of
// a strengthened beam), its shear resistances and hinge lengths, the shapes
// of its outline and strengthening, the bars of each end, and for each end
// one fibre section wrapped with its shear and torsion springs. The tags of
// the two ends' sections and of their first shear springs are kept per
// member (solver index, entry 0 unused) for the elements.
//
// Engine code. Units: cm, daN, daN/cm²; FRP thicknesses mm, moduli N/mm².
#include <array>
#include <optional>
#include <vector>

#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "calcrun/pushover/UPushoverSezioni.h"
#include "checkdata/strengthening/USezioniRinforzate.h"

namespace corlin {
class TFeCalcolo_Nl;
}
namespace vantor2 {
struct Consolidamento_Record;
}

namespace corlin {
struct TPGA_PreferenzeCalcoloNL;
}

namespace calcrun {

using corlin::TPGA_PreferenzeCalcoloNL;
struct TSezioneCAPushover;
struct TModelloPushover;
struct TAstaPushover;
struct TCalcestruzzoPushover;
struct TAcciaioPushover;
struct TRisultatiPushover;

// A bar of a concrete jacket, section-local about the centre of the
// unstrengthened rectangle (cm, cm²).
struct TBarraConsolidataNL {
    double x = 0, y = 0, Area = 0;
};
// The bars of a concrete jacket (at most 101; more is a range error).
std::vector<TBarraConsolidataNL> CalcolaSezioneConsolidataCA(const TCamiciaNL& camicia);
// The bars that a strengthening type of kind 15 to 19 lays in the added
// concrete of a B × H rectangle whose added concrete has the cover `cop`
// (cm): corner bars and intermediate bars inside the jacket's stirrups, as
// its cross-section detail lays them (kind 15 also its supplementary inner
// bars at `copArmInterna` from the faces; the side bars of beams carry no
// part in the section). Empty for any other kind.
std::vector<TBarraConsolidataNL> CalcolaSezioneConsolidataCA(const vantor2::Consolidamento_Record& r, double B,
                                                             double H, double cop, double copArmInterna);
// The jacket of a B × H rectangle from a strengthening type of kind 15 to
// 19: its added thicknesses, concrete and bar steel (the model's material
// numbers), stirrups and bars. False for any other kind.
bool CamiciaDaConsolidamento(const vantor2::Consolidamento_Record& r, double B, double H, double cop,
                             double copArmInterna, TCamiciaNL& out);

// The equivalent bars (x, y about the section's centre, cm; area of the
// member's bar steel, cm²) that the steel straps of a beam (element kind 5:
// their plates, connectors and dissipating devices) or of a column (kind 6:
// corner angles and connectors) give the initial or the final end of a
// b × h member of length L; fcd, εcu2 (‰) of its concrete, fydBarre the
// design strength of its bars. Empty for other strengthenings, for an end
// outside the straps' zones and for a strap steel without its strengths.
std::vector<TBarraConsolidataNL> BarreEquivalentiNastriNL(const TRinforzoNL& r, bool iniziale, double b, double h,
                                                          double L, double fcd, double ecu2, double fydBarre);

// Design debonding strain (‰) of one longitudinal FRP strip group of a beam
// of width `bCm` (CNR-DT 200 R1/2013 §4.1.3, end debonding with a
// sufficient anchorage, limited to ηa·εfk/γf), on concrete `cls`; or on
// one of strength fck (daN/cm²), fcm = fck + 8 and fctm = 0.30·fck^(2/3)
// (N/mm²), FC 1.
double DeformazioneDelaminazioneStrisciaNL(const TRinforzoNL& r, const TRinforzoNL::TStrisciaFrpNL& s, double bCm,
                                           const checkdata::TCalcestruzzoFRP& cls);
double DeformazioneDelaminazioneStrisciaNL(const TRinforzoNL& r, const TRinforzoNL::TStrisciaFrpNL& s, double bCm,
                                           double fck);

// The fibre laws of a member jacketed in reinforced concrete (Circolare
// 2019 C8.7.4.2.1: My* = 0.9 My, θy* = 0.9 θy, θu* = θu) are
// σ*(ε) = k·σ(ε/k) up to the peak of the concrete and the yield of the
// steel, k = FattoreCamiciaCA: strengths and the strains of the rising
// branches times k, moduli kept, so that the yield moment and the yield
// curvature (hence θy) come out times k at the stiffness of the monolithic
// member; beyond them the laws run to the monolithic member's own collapse
// strains (the concrete's εcu, the steel's εu, at k times its strengths),
// so that the hinges collapse at the monolithic member's curvature, not at
// k times it. k = 1 keeps a law as it is.
// A concrete law as Aggiungi_Materiale_CLS_01 takes it, compression
// positive: peak stress and strain, residual stress, ultimate strain.
struct TLeggeCalcestruzzoNL {
    double fpc = 0, eps0 = 0, fpcu = 0, epsU = 0;
};
TLeggeCalcestruzzoNL ScalaLeggeCalcestruzzoNL(const TLeggeCalcestruzzoNL& l, double k);
// A bar steel of the model's table as the fibre model takes it: yield
// strength, modulus, hardening ratio, ultimate strain (pure number) and the
// rounded law; its strengths times k (yield at k εy, the hardening reaching
// k ft), its ultimate strain kept.
struct TLeggeAcciaioNL {
    double fy = 0, E = 0, b = 0, epsU = 0;
    bool Curvo = false;
};
TLeggeAcciaioNL LeggeAcciaioBarreNL(const TAcciaioPushover& a, double k = 1);

// The running state of the section builder over one analysis: the engine,
// the chain flag and the two tag counters of the driver, the fibre sizes.
class TSezioniFibreNL {
public:
    TSezioniFibreNL(corlin::TFeCalcolo_Nl* fe, bool& esito, int& contatoreTag, int& contatoreSezioni,
                    double dimFibra, double dimFibraLunghi);

    // Sizes the per-member lists to `numAste` entries (members + 1).
    void Dimensiona(std::size_t numAste);

    // Gathers the bars of the initial (true) or final end of a concrete
    // section into FerriSezione: the end's bar section with the bar steel
    // `tagAcciaio`, the strengthening's equivalent bars with the same steel,
    // then the jacket's bars with its own steel.
    // `barreRinforzo`: the strengthening's equivalent bars of the end, of
    // the member's bar steel.
    void PreparaFerriSezione(const TSezioneCAPushover& s, bool iniziale, int tagAcciaio, int tagAcciaioCamicia,
                             const std::vector<TBarraConsolidataNL>& barreRinforzo = {});

    // Sends the shapes of FormeSezione belonging to `estremo` and the bars of
    // FerriSezione as one fibre section, then its shear springs (breaking at
    // Vy along local y and Vz along local z) and its torsion spring, made of
    // G·A and the member's G·J, and their aggregated section. A is the area
    // of the shear springs: the member's shear area where its elements
    // deform in shear, so that an uncracked hinge is as stiff in shear as
    // the member. With `sforzoNormale` the fibre section is read at that
    // axial force held (a beam's hinge at its gravity axial force), the
    // member carrying its axial force elastically. Tags are taken whether or
    // not the chain flag lets the calls through.
    void CreaSezioneFibre(TEstrApp estremo, int matPrincipale, int matSecondario, int matRinfPrincipale,
                          int matRinfSecondario, double Vy, double Vz, double G, double A, double J, int& tagSezione,
                          int& tagTaglio, std::optional<double> sforzoNormale = std::nullopt);

    std::vector<int> SezioneNLIniziale, SezioneNLFinale, MaterialeTaglioIniziale, MaterialeTaglioFinale;
    TFormeSezione FormeSezione;
    std::vector<TFerroSez> FerriSezione;
    double AngoloSezioneNL = 0;

    // One engine call while the chain flag holds; its result becomes the flag.
    template <class F>
    void Chiama(F&& f)
    {
        if (fe_ != nullptr && esito_)
            esito_ = f(*fe_);
    }
    int NuovoTag() { return ++contatoreTag_; }

private:
    corlin::TFeCalcolo_Nl* fe_;
    bool& esito_;
    int& contatoreTag_;
    int& contatoreSezioni_;
    double dimFibra_, dimFibraLunghi_;
};

// Sends a bar steel: its law, then the wrapper that breaks it at ±epsU in
// tension and compression; returns the wrapper's tag.
int MaterialeAcciaioBarreNL(TSezioniFibreNL& sz, const TLeggeAcciaioNL& l);

// The FRP strip materials of a strengthened beam (element kind 3 with FRP):
// for each of the four groups an elastic law that takes no compression and
// a wrapper that breaks it at the group's debonding strain; their tags into
// MatFrp1..MatFrp4. A column with FRP corner angles (element kind 2) gets
// two such groups, the initial end's (MatFrp1 = MatFrp2) and the final
// end's (MatFrp3 = MatFrp4), debonding on the narrower face. Nothing for
// other members.
void MaterialiStrisceFrpNL(TSezioniFibreNL& sz, const TRinforzoNL* r, double bCm,
                           const checkdata::TCalcestruzzoFRP& cls, TMaterialiAstaNL& mat, double hCm = 0);
void MaterialiStrisceFrpNL(TSezioniFibreNL& sz, const TRinforzoNL* r, double bCm, double fck,
                           TMaterialiAstaNL& mat, double hCm = 0);
// The strip shapes of those groups on a B1 × H1 section (the ends whose
// effectiveness is 0 get none; a column's angles the ends its zones cover).
void FormeStrisceFrpNL(TFormeSezione& forme, const TRinforzoNL* r, double H1, double B1 = 0);

// The whole step of one concrete member `i` (or wall strip) of the model:
// materials, shear resistances (into FeCalcolo_Nl_Temp.ResistenzeTaglioNL)
// and hinge lengths (into FeCalcolo_Nl_Dati.LunghezzeCernieraNL), shapes,
// and the two end sections into the lists. L the member's length; G, A, J
// of its elastic section; tagAcciai the engine tags of the bar steels.
// A beam in a rigid floor's plane (`trave`, AstaNelPianoDiImpalcatoRigido)
// has its hinges read at the gravity axial force of each end
// (ris.SforzoNormaleIniziale/Finale): NTC 2018 §7.3.4.2 and Circolare 2019
// C8.7.2 read beams at the gravity loads' axial force, and the force a
// rigid floor's restraint of a cracked beam's elongation puts into it is
// not one the beam can count on. Columns, walls and the members no floor
// holds (rafters, levels without a rigid floor) keep the axial force of the
// push.
// A: the area of the shear springs (see CreaSezioneFibre).
// Returns the shear resistances V1, V2 of end I and of end J.
std::array<double, 4> SezioniAstaCA(TSezioniFibreNL& sz, const TModelloPushover& m, const TAstaPushover& a, int i,
                                    double L, double G, double A, double J, const TPGA_PreferenzeCalcoloNL& pref,
                                    const TRisultatiPushover& ris, const std::vector<int>& tagAcciai,
                                    bool trave = false);

} // namespace calcrun
