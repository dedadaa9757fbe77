#pragma once
// The glued-laminated timber beam of the timber module: a rectangular or
// double-tee section of one timber class, the element data (span, buckling
// and lateral-buckling length factors) and the internal forces, checked by
// the allowable-stress method in eighteen checks (bending, axial force,
// eccentric axial force, shear, torsion, shear with torsion, two
// lateral-buckling methods, column buckling, buckling with bending); beside
// them the limit-state checks of the Eurocode and NTC 2018 §4.4 on the
// characteristic values of the glulam classes of EN 14080 (bending, shear,
// column buckling). The beam is saved to and loaded from a file of one
// fixed record of 1104 bytes.
//
// Units: the caller's, consistent ones; the program's are cm, daN, daN·cm
// and daN/cm² (the class values of EN 14080, in N/mm², enter ×10). Axis 1
// is x (the width B, horizontal), axis 2 is y (the height H, vertical); a
// moment of index i turns about axis i, a shear of index i acts along it.
//
// Nothing here reads or writes the building model or the check records:
// the beam's work stays in the beam and its file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace glulam {

using TDirection = int; // 1 x, 2 y

enum Verifiche : uint8_t {
    MxVer, MyVer, NVer, NxVer, NyVer, TxVer, TyVer, MtVer, MtxVer, MtyVer,
    SvxVer, SvyVer, Svx1Ver, Svy1Ver, ScxVer, ScyVer, SfxVer, SfyVer
};
constexpr int NumVerifiche = 18;

// A set of checks: bit n is check n.
struct TSetVer {
    uint32_t bit = 0;
    static TSetVer Tutte() { return {(1u << NumVerifiche) - 1}; }
    bool Contiene(Verifiche v) const { return (bit >> v) & 1u; }
    void Aggiungi(Verifiche v) { bit |= 1u << v; }
    void Aggiungi(TSetVer s) { bit |= s.bit; }
    bool operator==(const TSetVer&) const = default;
};

struct TRisultatiVerifiche {
    double SigE = 0;        // acting stress (single checks)
    double SigMax = 0;      // allowable (single checks)
    double SigE_SigMax = 0; // interaction value (combined checks)
    bool Undefined = false;
    bool OK = false;
    bool operator==(const TRisultatiVerifiche&) const = default;
};
using tVer = std::array<TRisultatiVerifiche, NumVerifiche>;

enum class TNormativaLegno : uint8_t {
    tcTA_dm96DIN1052, tcTA_dm96ReglesCB71, nrEC5, tcSL_dm96, tcSL_dm2005, tcSL_opcm3274
};

// Allowable stresses and moduli of the timber class.
struct TDatiClasseQualita {
    double SigFA = 0, SigTLA = 0, SigTNA = 0, SigCLA = 0, SigCNA = 0, TauNA = 0, TauLA = 0, TauTA = 0;
    double E = 0, EN = 0, G = 0;
    bool operator==(const TDatiClasseQualita&) const = default;
};

// Characteristic values of the class for the limit-state checks (the
// units of the beam), with the material's partial factor.
struct TDatiClasseQualita_EC5 {
    float coefSic = 0, E0Mean_SL = 0, E005_SL = 0, GMean_SL = 0, fmk = 0, ft0k = 0, fc0k = 0, fvk = 0,
          pesoSpMedio_SL = 0;
    bool operator==(const TDatiClasseQualita_EC5&) const = default;
};

// Check options: indices into the factor tables, the grain angle, the
// losses of area and modulus to holes, the moisture class, the deflection
// the buckling-with-bending check takes (0: computed), the load-duration
// factor of the limit-state checks.
struct TOpzioni {
    uint8_t Kd = 0, Ka = 0, Kv = 0, af = 0;
    double deltaA = 0;
    std::array<double, 2> deltaW{};
    double deltaWt = 0;
    bool dWStbFlag = false;
    uint8_t Cu = 3;
    int32_t g_gq = 50;
    double eta = 1.0;
    std::array<double, 2> fM{};
    float KMod = 0.8f;
    std::array<uint8_t, 404> Persi{};
    bool operator==(const TOpzioni&) const = default;
};

// Factor tables (index → value).
double FattoreKd(int i);
double FattoreKa(int i);
double FattoreKv(int i);
double FattoreCuF(int i); // bending
double FattoreCuC(int i); // compression, shear, torsion
double FattoreKE(int i);  // modulus, by Ka

// Helpers of the checks; `af` the grain angle in degrees.
double FattoreHankinson(double a, double b, double af);
double RapportoSicuro(double a, double b, bool& definito);
double CoeffRiduzioneCarico(double lambda);
double CoeffSvergolamento(double b, double h, double l);

// The glulam classes of EN 14080:2013 (GL20h..GL32h, GL20c..GL32c) by
// name: their characteristic values ×10 (daN/cm²), the mean unit weight
// (daN/m³) and the partial factor of the code (NTC 2018 Tab. 4.4.III: 1.45;
// EN 1995-1-1 Table 2.3: 1.25). False for a name that is no such class.
bool ClasseLamellareEN14080(const std::string& nome, TNormativaLegno norma, TDatiClasseQualita_EC5& out);

class TTraveLegnoLamellare;

// The element data: span, buckling length factors, lateral-buckling length
// factor, end restraints.
class TDatiElemento {
public:
    explicit TDatiElemento(TTraveLegnoLamellare* owner) : owner_(owner) { Reimposta(); }
    void Reimposta();
    double L() const { return FL; }
    void SetL(double v);
    double Beta(TDirection i) const { return FBeta.at(static_cast<std::size_t>(i - 1)); }
    void SetBeta(TDirection i, double v);
    double BetaT() const { return FBetaT; }
    void SetBetaT(double v);
    uint8_t VincX = 1, VincY = 1;

private:
    friend class TTraveLegnoLamellare;
    TTraveLegnoLamellare* owner_;
    double FL = 1000;
    std::array<double, 2> FBeta{1.0, 1.0};
    double FBetaT = 1.0;
};

class TSollecitazioni {
public:
    explicit TSollecitazioni(TTraveLegnoLamellare* owner) : owner_(owner) {}
    void Reimposta() { FMx = FMy = FN = FTx = FTy = FMt = 0; }
    double Mx() const { return FMx; }
    double My() const { return FMy; }
    double N() const { return FN; }
    double Tx() const { return FTx; }
    double Ty() const { return FTy; }
    double Mt() const { return FMt; }
    void SetMx(double v);
    void SetMy(double v);
    void SetN(double v);
    void SetTx(double v);
    void SetTy(double v);
    void SetMt(double v);

private:
    friend class TTraveLegnoLamellare;
    TTraveLegnoLamellare* owner_;
    double FMx = 0, FMy = 0, FN = 0, FTx = 0, FTy = 0, FMt = 0;
};

// The section, its class values, its options and its checks. A section
// without an owner reads the code as the DIN 1052 allowable stresses and
// the element data as a span of 1000 with factors 1.
class TSezioneLegno {
public:
    explicit TSezioneLegno(TTraveLegnoLamellare* owner) : owner_(owner) {}
    virtual ~TSezioneLegno() = default;

    virtual int Tag() const = 0; // 1 rectangle, 2 double tee
    virtual void Reimposta();
    // Defaults: class 1, options as InizializzaOpzioni, every check out of
    // date; the dimensions of the shape.
    virtual void ImpostaSezione();

    double H() const { return FH; }
    double B() const { return FB; }
    void SetH(double v);
    void SetB(double v);
    uint8_t ClQualita() const { return FClQualita; }
    void SetClQualita(uint8_t v);
    TNormativaLegno Normativa() const;
    void SetNormativa(TNormativaLegno n);

    // Geometry.
    virtual double CalcolaA() const = 0;
    virtual double CalcolaJ1() const = 0;
    virtual double CalcolaJ2() const = 0;
    virtual double CalcolaW1() const = 0;
    virtual double CalcolaW2() const = 0;
    virtual double CalcolaWt() const = 0;
    virtual double CalcolaChiQ1() const = 0; // S/b, shear along y
    virtual double CalcolaChiQ2() const = 0; // S/b, shear along x
    double A() const { return CalcolaA(); }
    double J(TDirection i) const { return i == 1 ? CalcolaJ1() : CalcolaJ2(); }
    double W(TDirection i) const { return i == 1 ? CalcolaW1() : CalcolaW2(); }
    double Wt() const { return CalcolaWt(); }
    double ChiQ(TDirection i) const { return i == 1 ? CalcolaChiQ1() : CalcolaChiQ2(); }
    // Radius of gyration for buckling in direction i (R[1] about the weak
    // axis 2, R[2] about axis 1).
    double R(TDirection i) const;

    // Allowable-stress checks.
    virtual TRisultatiVerifiche VerificaFlessione(double M, TDirection i) const;
    TRisultatiVerifiche VerificaSforzoNormale(double N) const;
    TRisultatiVerifiche VerificaSforzoNormaleEccentrico(double N, double M, TDirection i) const;
    TRisultatiVerifiche VerificaTaglio(double T, TDirection i) const;
    TRisultatiVerifiche VerificaTorsione(double Mt) const;
    TRisultatiVerifiche VerificaTaglioTorsione(double T, double Mt, TDirection i) const;
    TRisultatiVerifiche VerificaSvergolamento(double M, TDirection i) const;
    TRisultatiVerifiche VerificaSvergolamento1(double M, TDirection i) const;
    TRisultatiVerifiche VerificaStabilitaCompres(double N, TDirection i) const;
    // The deflection is the options' when given (fM > 0), else that of the
    // moment M computed at each check.
    TRisultatiVerifiche VerificaStabilitaPresFles(double N, double M, TDirection i) const;
    double CoeffSvergolamentoEC5(double b, double h, double l) const;

    // Limit-state checks on ClasseQualita_EC5 (EN 1995-1-1, NTC 2018
    // §4.4): design value f_d = KMod f_k / γM.
    // Bending: σm,d = |M|/W ≤ kh fm,d, kh = min((600 mm / h)^0.1, 1.1)
    // for a glulam depth h below 600 mm, else 1 (EN 1995-1-1 3.3(3)); the
    // beam's lengths are taken in cm.
    TRisultatiVerifiche VerificaFlessioneEC5(double M, TDirection i) const;
    // Shear of a rectangle: τd = 1.5 |V| / (kcr b h), kcr = 0.67 (EN
    // 1995-1-1 6.1.7(2)), against fv,d.
    TRisultatiVerifiche VerificaTaglioEC5(double V, TDirection i) const;
    // Column buckling: σc,0,d = |N|/A ≤ kc fc,0,d with λrel = λ/π
    // √(fc,0,k/E0,05), k = 0.5 (1 + βc (λrel − 0.3) + λrel²), βc = 0.1,
    // kc = 1/(k + √(k² − λrel²)) (EN 1995-1-1 6.3.2, NTC 2018 §4.4.8.2.2).
    TRisultatiVerifiche VerificaStabilitaCompresEC5(double N, TDirection i) const;
    // The factor kc of the column buckling check in direction i.
    double CoeffKcEC5(TDirection i) const;

    TDatiClasseQualita ClasseQualita;
    TDatiClasseQualita_EC5 ClasseQualita_EC5;
    int32_t numMat = 0;
    TOpzioni Opzioni;
    TSetVer UndefinedVer;

protected:
    friend class TTraveLegnoLamellare;
    void Segna(TSetVer s) { UndefinedVer.Aggiungi(s); }
    double L() const;
    double BetaEl(TDirection i) const;
    double BetaT() const;
    double Sig(double along, double across) const; // along · Hankinson(across, along)

    TTraveLegnoLamellare* owner_;
    double FH = 60, FB = 30;
    uint8_t FClQualita = 1;
    TNormativaLegno normaPropria_ = TNormativaLegno::tcTA_dm96DIN1052;
};

class TSezRect : public TSezioneLegno {
public:
    explicit TSezRect(TTraveLegnoLamellare* owner) : TSezioneLegno(owner) { ImpostaSezione(); }
    int Tag() const override { return 1; }
    void Reimposta() override;
    void ImpostaSezione() override;
    double CalcolaA() const override;
    double CalcolaJ1() const override;
    double CalcolaJ2() const override;
    double CalcolaW1() const override;
    double CalcolaW2() const override;
    double CalcolaWt() const override;
    double CalcolaChiQ1() const override;
    double CalcolaChiQ2() const override;
};

class TSezDblT : public TSezioneLegno {
public:
    explicit TSezDblT(TTraveLegnoLamellare* owner) : TSezioneLegno(owner) { ImpostaSezione(); }
    int Tag() const override { return 2; }
    void Reimposta() override;
    void ImpostaSezione() override;
    double h1() const { return Fh1; } // flange thickness
    double b1() const { return Fb1; } // web thickness
    void Seth1(double v);
    void Setb1(double v);
    double CalcolaA() const override;
    double CalcolaJ1() const override;
    double CalcolaJ2() const override;
    double CalcolaW1() const override;
    double CalcolaW2() const override;
    double CalcolaWt() const override;
    double CalcolaChiQ1() const override;
    double CalcolaChiQ2() const override;
    // Bending about x of a double tee: the moment over the form factor.
    TRisultatiVerifiche VerificaFlessione(double M, TDirection i) const override;
    double CoeffFlessioneDoppioT() const;

private:
    friend class TTraveLegnoLamellare;
    double Fh1 = 20, Fb1 = 5;
};

// Size of the beam file's one record.
constexpr std::size_t DimRecTrLL = 1104;

class TTraveLegnoLamellare {
public:
    TTraveLegnoLamellare();
    ~TTraveLegnoLamellare();
    TTraveLegnoLamellare(const TTraveLegnoLamellare&) = delete;
    TTraveLegnoLamellare& operator=(const TTraveLegnoLamellare&) = delete;

    TNormativaLegno Normativa() const { return FNormativa; }
    void SetNormativa(TNormativaLegno n);
    // The section replaced by a new one of the kind (1 rectangle, 2 double
    // tee) with its defaults; any other kind keeps the section.
    void ImpostaTipoSezione(int tipo);
    // Back to a new beam: DIN 1052 code, a rectangle, element data and
    // forces reset.
    void Clear();
    // The file of one record: written through a temporary file and a
    // rename; read back with an Italian error for a file of another size.
    void Save(const std::filesystem::path& fname) const;
    void Load(const std::filesystem::path& fname);
    // The record's bytes as Save writes them, and the beam from them.
    std::array<uint8_t, DimRecTrLL> Record() const;
    void DaRecord(const std::array<uint8_t, DimRecTrLL>& rec);
    // The class values of the timber: quality class from the material's
    // class byte (0 → 1, 1 → 2, other → 0), the allowable stresses of the
    // allowable-stress codes (DIN 1052 or Règles CB 71, eleven values in the
    // order of TDatiClasseQualita), the characteristic ones always.
    void LeggeDatiMateriali(uint8_t classe, const TDatiClasseQualita& din1052, const TDatiClasseQualita& cb71,
                            const TDatiClasseQualita_EC5& ec5);

    // Runs the eighteen checks on the forces and stores them in Risultati;
    // none is out of date afterwards.
    void EseguiVerifiche();

    TSezioneLegno& Sezione() { return *sezione_; }
    const TSezioneLegno& Sezione() const { return *sezione_; }
    TDatiElemento Elem{this};
    TSollecitazioni Sollecitazioni{this};
    tVer Risultati{};

private:
    friend class TSezioneLegno;
    friend class TDatiElemento;
    friend class TSollecitazioni;
    void Segna(TSetVer s) { sezione_->Segna(s); }

    TNormativaLegno FNormativa = TNormativaLegno::tcTA_dm96DIN1052;
    std::unique_ptr<TSezioneLegno> sezione_;
};

// The program's one beam, made on first use and kept to the end.
TTraveLegnoLamellare& TraveLegnoLamellare();

} // namespace glulam
