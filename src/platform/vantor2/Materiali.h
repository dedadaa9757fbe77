#pragma once
// Materials of the model: ten numbered materials (1..10) per kind, kept by
// the materials editor that the model owns.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor/Strutture.h"

namespace vantor2 {

// The numbers are stored in the model: new kinds go at the end.
enum class TTipoMateriale : uint8_t { Cls = 0, AcciaioArmature = 1, AcciaioCarpenteria = 2, Legno = 3, Muratura = 4, Frp = 5 };
constexpr int NumMaterialiPerTipo = 10;

// Concrete table entry (1,045 bytes). Strengths and moduli in daN/cm²,
// unit weight in daN/m³. Ec at 17, fctk,0.05 at 41, Ect/Ec at 45, the second
// modulus at 53 and γm,c at 65 are read by offset elsewhere.
struct TMaterCls {
    static constexpr std::size_t Dimensione = 1045;
    std::string Nome;          // ShortString[12] at 0
    int32_t Rck = 0;           // 13
    float Ec = 0;              // 17
    float fck = 0;             // 21
    float fcd = 0;             // 25
    float fctm = 0;            // 29
    float epsC2 = 0;           // 33 (per mille)
    float epsCu = 0;           // 37 (per mille)
    float fctk005 = 0;         // 41
    float EctSuEc = 0;         // 45
    float Poisson = 0;         // 49
    float G = 0;               // 53 second modulus
    float PesoSpecifico = 0;   // 57
    float AlfaT = 0;           // 61 thermal expansion
    float GammaMc = 0;         // 65
    float AlfaCC = 0;          // 69
    bool Usato = false;        // 73

    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 12));
        m(13, Rck); m(17, Ec); m(21, fck); m(25, fcd); m(29, fctm); m(33, epsC2); m(37, epsCu);
        m(41, fctk005); m(45, EctSuEc); m(49, Poisson); m(53, G); m(57, PesoSpecifico); m(61, AlfaT);
        m(65, GammaMc); m(69, AlfaCC); m(73, Usato);
    }
    float GetPesoSP() const { return PesoSpecifico; }
    // Grade name of this concrete under a design code ("C25/30" for the codes
    // that name concretes by cylinder/cube strength, "Rck 300" before them).
    std::string TipoDaNorm(vantor::TNormativa normativa) const;
    bool operator==(const TMaterCls&) const = default;
};

// Reinforcing steel (daN/cm²).
struct TMaterAcciaioArmature {
    std::string Nome;
    float fyk = 0, ftk = 0, Es = 0, GammaS = 0, epsUk = 0, PesoSpecifico = 0;
    bool Usato = false;
    float fyd() const { return GammaS > 0 ? fyk / GammaS : 0.0f; }
    std::string TipoDaNorm(vantor::TNormativa normativa) const;
    template <class A>
    void Visita(A& a) { a(Nome); a(fyk); a(ftk); a(Es); a(GammaS); a(epsUk); a(PesoSpecifico); a(Usato); }
    bool operator==(const TMaterAcciaioArmature&) const = default;
};

// Structural steel, timber and masonry share one generic record: a name and
// the strengths and moduli their checks read.
struct TMaterGenerico {
    std::string Nome;
    float fk = 0, fk2 = 0, E = 0, G = 0, Gamma = 0, PesoSpecifico = 0;
    bool Usato = false;
    template <class A>
    void Visita(A& a) { a(Nome); a(fk); a(fk2); a(E); a(G); a(Gamma); a(PesoSpecifico); a(Usato); }
    bool operator==(const TMaterGenerico&) const = default;
};

// The existing-masonry types of the Circolare 2019 Tab. C8.5.I with the
// ranges of their shear strengths (MPa): τ0, the strength of diagonal
// cracking (C8.7.1.3.1.1), and fv0, the sliding strength without
// compression; the irregular masonries give no fv0 (0). Entry 0: no type.
struct TTipoMuraturaEsistente {
    const char* Nome;
    float Tau0Min, Tau0Max, Fv0Min, Fv0Max;
};
extern const std::array<TTipoMuraturaEsistente, 9> DescrTipoMuraturaEsistente;
// τ0 / fv0 of the table's mean values for a type; for no type, or a type
// without fv0, the least ratio of the table (the most cautious τ0 for a
// given fv0).
double RapportoTau0Fv0Muratura(uint8_t tipo);

// What a masonry material holds beside its generic record, whose fk2 is
// fv0 (fvk0 of new masonry), the strength the sliding check reads: τ0, the
// strength the diagonal-cracking check reads (daN/cm²), and its type of
// Tab. C8.5.I (0 none). `Tau0DaRapporto`: the archive gave one shear
// strength only, τ0 was worked out from fv0 by the table's ratio.
// `Malta`: the mortar class of a new masonry (a code of DescrTipoMalta;
// 0 not stated, what a record saved before the field reads as). Only the
// reports print it: the checks take the masonry's own fk, fvk0 and τ0.
struct TTaglioMuratura {
    uint8_t TipoEsistente = 0;
    float Tau0 = 0;
    bool Tau0DaRapporto = false;
    uint8_t Malta = 0;
    template <class A>
    void Visita(A& a)
    {
        a(TipoEsistente); a(Tau0); a(Tau0DaRapporto);
        if (a.versione >= 2)
            a(Malta);
    }
    bool operator==(const TTaglioMuratura&) const = default;
};
// The mortar classes for masonry by mean compressive strength fm (the
// number after M, N/mm²): those of EN 998-2's designed mortars and the
// M 8 and M 12 of the mortars of prescribed composition by volume; code 0
// "non indicata". The codes are stored: new classes go at the end.
inline constexpr uint8_t MaltaNonIndicata = 0;
extern const std::array<const char*, 8> DescrTipoMalta;
// The text of a mortar code, "non indicata" for a code out of the table.
std::string descrTipoMalta(uint8_t tipo);

// The kinds of FRP system of `TMaterFrp::Sistema`.
inline constexpr uint8_t SistemaFrpImpregnatoInSitu = 0, SistemaFrpPreformato = 1, SistemaFrpNonIndicato = 2;

// Fibre-reinforced polymer of bonded sheets and strips (CNR-DT 200
// R1/2013). Moduli in GPa, the rupture strain in per mille, strengths in
// MPa (GPa·‰ = MPa), density in g/cm³. Efd is the modulus the analyses
// take; γf is the partial factor at rupture and γf,d the one of
// debonding, so ffd = ηa·εfk·Ef / γf.
struct TMaterFrp {
    std::string Nome;
    // Fibre 0 E-glass, 1 S-glass, 2 high-modulus carbon, 3 high-strength
    // carbon, 4 aramid; application 0 type A (certified system), 1 type B;
    // exposure 0 interior, 1 exterior, 2 aggressive.
    uint8_t TipoFibra = 3, TipoApplicazione = 0, TipoEsposizione = 1;
    float Ef = 0, EpsFk = 0, EtaA = 0, Efd = 0, GammaF = 0, GammaFd = 0, ffd = 0, PesoSpecifico = 0;
    bool Usato = false;
    // How the system is made on site: sheets impregnated in place or
    // strips cured in the factory (pultruded). The debonding strength
    // hangs on it (the fracture energy's kG); a record that does not say
    // (one saved before the field) is taken as the weaker bond.
    uint8_t Sistema = SistemaFrpNonIndicato;
    float ffk() const { return Ef * EpsFk; }
    // The design strength from the other values; 0 when γf is not set.
    float ffdCalcolata() const { return GammaF > 0 ? EtaA * EpsFk * Ef / GammaF : 0.0f; }
    template <class A>
    void Visita(A& a)
    {
        a(Nome); a(TipoFibra); a(TipoApplicazione); a(TipoEsposizione); a(Ef); a(EpsFk); a(EtaA); a(Efd); a(GammaF);
        a(GammaFd); a(ffd); a(PesoSpecifico); a(Usato);
        if (a.versione >= 2)
            a(Sistema);
    }
    bool operator==(const TMaterFrp&) const = default;
};
// The values of an FRP that the analyses cannot take, as a message for the
// user ("" when there is none). `numero` names the material in it.
std::string ControllaMaterFrp(const TMaterFrp& f, int numero);
// The FRP materials a new model starts with: the carbon and glass systems
// of classes 210C, 350/1750C and 60G of the Italian qualification
// guidelines for FRP (Ef GPa / ffk MPa in the class name), for exterior
// exposure; the guidelines class them among the systems impregnated in
// place. The other slots empty.
TMaterFrp MaterFrpDefault(int numero);
// Names of the fibre, application, exposure and system codes.
extern const std::array<const char*, 5> DescrTipoFibraFrp;
extern const std::array<const char*, 2> DescrTipoApplicazioneFrp;
extern const std::array<const char*, 3> DescrTipoEsposizioneFrp;
extern const std::array<const char*, 3> DescrSistemaFrp;

// Where the strength profile of a timber material comes from: `Tipo` 2 the
// visual-grading tables of UNI 11035, `SottoTipo` 1 (softwood) or 2
// (hardwood) the profiles of the 2003 tables that the 2010 edition
// replaced, `DaTabella` 1 when the values are the table's unchanged.
struct TClassificazioneLegno {
    uint8_t Tipo = 0, SottoTipo = 0, DaTabella = 0;
    template <class A>
    void Visita(A& a) { a(Tipo); a(SottoTipo); a(DaTabella); }
    bool operator==(const TClassificazioneLegno&) const = default;
};

// A material of an existing building, whose properties come from tests on
// it: a concrete or a reinforcing steel (its members carry the bars that
// are there, so the wall and raft designs with it waive the code's minimum
// reinforcement and bar-spacing rules; the user's limits still bind), a
// structural steel or a timber. `fm` is the mean strength of the tests
// (fcm of a concrete, fym of a steel, the bending strength fm of a timber,
// daN/cm²) and `FC` the confidence factor of the knowledge level reached:
// an assessment then takes fm/FC, and fm/(FC·γ) for the brittle
// mechanisms. fm = 0: the strength entered in the material is already
// fm/FC (files saved before these two fields, FC = 1).
struct TMaterialeEsistente {
    bool Esistente = false;
    float FC = 1, fm = 0;
    template <class A>
    void Visita(A& a)
    {
        a(Esistente);
        if (a.versione >= 2) {
            a(FC);
            a(fm);
        }
    }
    bool operator==(const TMaterialeEsistente&) const = default;
};
// The confidence factors the record may hold, and those of the code's
// three knowledge levels (1.35 LC1, 1.20 LC2, 1.00 LC3): a value between
// the latter is accepted, one outside only within the former.
inline constexpr float FCMinimo = 1.0f, FCMassimo = 2.0f, FCLivelloConoscenza1 = 1.35f;
// Empty when `e` can be stored, else the Italian reason.
std::string ControllaMaterialeEsistente(const TMaterialeEsistente& e);
// The kinds whose materials may be an existing building's: concrete,
// reinforcing steel, structural steel and timber.
bool MaterialePuoEssereEsistente(TTipoMateriale t);

// The materials editor: what the dialog edits, without the dialog.
class TEditorMaterialiDialog {
public:
    TEditorMaterialiDialog();
    void Clear();

    TMaterCls& Cls(int n) { return cls_[n]; }
    const TMaterCls& Cls(int n) const { return cls_[n]; }
    TMaterAcciaioArmature& AcciaioArm(int n) { return arm_[n]; }
    const TMaterAcciaioArmature& AcciaioArm(int n) const { return arm_[n]; }
    TMaterGenerico& Generico(TTipoMateriale t, int n);
    const TMaterGenerico& Generico(TTipoMateriale t, int n) const;
    // Timber material n (1..10); saved by the model in a section of its own.
    TClassificazioneLegno& ClassificazioneLegno(int n) { return classiLegno_[n]; }
    const TClassificazioneLegno& ClassificazioneLegno(int n) const { return classiLegno_[n]; }
    vantor::TArrayChk<TClassificazioneLegno, 1, NumMaterialiPerTipo>& ClassificazioniLegno() { return classiLegno_; }

    // FRP material n (1..10); saved by the model in a section of its own.
    TMaterFrp& Frp(int n) { return frp_[n]; }
    const TMaterFrp& Frp(int n) const { return frp_[n]; }
    vantor::TArrayChk<TMaterFrp, 1, NumMaterialiPerTipo>& MaterialiFrp() { return frp_; }
    const vantor::TArrayChk<TMaterFrp, 1, NumMaterialiPerTipo>& MaterialiFrp() const { return frp_; }
    // The FRP table alone, as its model section holds it. Reading gives one
    // Italian line per named material whose system the table could not
    // say (a table of the first layout), for the user to set it.
    void salvaStreamFrp(vantor::TFlusso& f) const;
    std::vector<std::string> leggeStreamFrp(vantor::TFlusso& f);

    // Masonry material n (1..10): its two shear strengths apart; saved by
    // the model in a section of its own.
    TTaglioMuratura& TaglioMuratura(int n) { return taglioMur_[n]; }
    const TTaglioMuratura& TaglioMuratura(int n) const { return taglioMur_[n]; }
    void salvaStreamTaglioMuratura(vantor::TFlusso& f) const;
    void leggeStreamTaglioMuratura(vantor::TFlusso& f);
    // An archive without that section held one shear strength per masonry,
    // the one its table names fvk0: it stays fv0, and τ0 of every masonry
    // with a shear strength is worked out from it by the ratio of its type
    // (RapportoTau0Fv0Muratura). One Italian line per masonry so changed.
    std::vector<std::string> Tau0DaFv0ArchivioPrecedente();

    // Whether concrete, reinforcing steel, structural steel or timber n
    // (1..10) is an existing building's, from tests (MaterialePuoEssereEsistente);
    // false for any other kind, or a number outside 1..10. Saved by the
    // model in a section of its own (a model without it has none; one
    // saved before the structural steels and timbers had theirs reads them
    // all new, FC = 1, strengths as entered).
    bool Esistente(TTipoMateriale t, int n) const;
    void setEsistente(TTipoMateriale t, int n, bool esistente);
    // The whole record of material n (1..10) of those kinds: the flag, FC
    // and the tests' mean strength; a default record (new) for any other
    // kind or number. The setter refuses a record
    // ControllaMaterialeEsistente refuses, and any other kind.
    TMaterialeEsistente MaterialeEsistente(TTipoMateriale t, int n) const;
    void setMaterialeEsistente(TTipoMateriale t, int n, const TMaterialeEsistente& e);
    // Whether concrete `cls` or any of the reinforcing steels `acciai` is
    // from tests: the member they make keeps the code's bar minima waived.
    bool CAEsistente(int cls, std::initializer_list<int> acciai) const;
    void salvaStreamEsistenti(vantor::TFlusso& f) const;
    void leggeStreamEsistenti(vantor::TFlusso& f);

    std::string getNomeMateriale(TTipoMateriale t, int n) const;
    // Number (1..10) of the material with that name, 0 when none.
    int getIndiceMateriale(TTipoMateriale t, const std::string& nome) const;
    std::vector<std::string> caricaListaNomiMateriali(TTipoMateriale t) const;

    void salvaStream(vantor::TFlusso& f) const;
    void leggeStream(vantor::TFlusso& f);
    bool operator==(const TEditorMaterialiDialog&) const = default;

private:
    vantor::TArrayChk<TMaterCls, 1, NumMaterialiPerTipo> cls_;
    vantor::TArrayChk<TMaterAcciaioArmature, 1, NumMaterialiPerTipo> arm_;
    vantor::TArrayChk<TMaterGenerico, 1, NumMaterialiPerTipo> carp_, legno_, muratura_;
    vantor::TArrayChk<TClassificazioneLegno, 1, NumMaterialiPerTipo> classiLegno_{};
    vantor::TArrayChk<TMaterFrp, 1, NumMaterialiPerTipo> frp_;
    vantor::TArrayChk<TTaglioMuratura, 1, NumMaterialiPerTipo> taglioMur_{};
    vantor::TArrayChk<TMaterialeEsistente, 1, NumMaterialiPerTipo> clsEsistente_{}, armEsistente_{};
    vantor::TArrayChk<TMaterialeEsistente, 1, NumMaterialiPerTipo> carpEsistente_{}, legnoEsistente_{};
    using TTabellaEsistenti = vantor::TArrayChk<TMaterialeEsistente, 1, NumMaterialiPerTipo>;
    TTabellaEsistenti* TabellaEsistenti(TTipoMateriale t);
};

// Characteristic values of the usual grades, from the codes' tables; fck and
// Rck in MPa, decimals allowed (a surveyed concrete).
TMaterCls MaterClsDaClasse(double fck_MPa, double Rck_MPa);
// Mean tensile strength (MPa) of a concrete of cylinder strength fck (MPa):
// 0.30·fck^(2/3) up to C50/60, 2.12·ln(1 + fcm/10) above (NTC 2018
// §11.2.10.2, EN 1992-1-1 table 3.1).
double FctmDaFck(double fck_MPa);
TMaterAcciaioArmature AcciaioB450C();

// Grade names of the materials editor. Reinforcing steel under the codes of
// 2008 and 2018 (NTC §11.3.2) and under the older ones; the last entry of
// each is the user's own steel.
extern const std::array<const char*, 3> DescrTipoAcciaioArmatureNTC;
extern const std::array<const char*, 5> DescrTipoAcciaioArmature;
// Index of a reinforcing steel in DescrTipoAcciaioArmatureNTC (NTC codes) or
// DescrTipoAcciaioArmature (older codes): the grade whose name the record
// carries, else the user entry.
int GradoAcciaioArmatureNTC(const TMaterAcciaioArmature& a);
int GradoAcciaioArmature(const TMaterAcciaioArmature& a);
bool AcciaioArmatureUtente(const TMaterAcciaioArmature& a);
// Structural steel grades S235, S275, S355, S420, S450, then the user's
// steel: the Italian names of the 1996 code, and the product standard and
// grade of the European and later Italian codes ("-" and "-" for a user
// steel).
constexpr int GradoAcciaioCarpenteriaUtente = 5;
extern const std::array<const char*, 6> DescrTipoAcciaioCarpenterie;
std::array<std::string, 2> DescrTipoAcciaioCarpenterieEC(int grado);

} // namespace vantor2
