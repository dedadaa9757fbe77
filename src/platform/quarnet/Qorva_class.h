#pragma once
// Timber member check of a rectangular solid or glued-laminated member to
// EN 1995-1-1 and the Italian code (D.M. 2008, NTC 2018 §4.4): bending with
// axial force (kmod, kh, γM), shear and torsion, column buckling (kc),
// lateral-torsional buckling (kcrit) and deflection with creep (kdef).
// Forces come from the member input (TAsta_Class) in the solver's units;
// results go to the stored output record.
//
// The effective length of lateral-torsional buckling follows EN 1995-1-1
// Table 6.1 for each combination, from the supports (simply supported, or
// a cantilever when the general data say so) and the load that the
// combination's moment diagram shows; the load is taken on the compression
// edge (+2h), the member input holding no load position. Simplification,
// stated where it matters to the user: the instantaneous deflection is
// checked in the characteristic (rare) combinations, the final one as the
// quasi-permanent deflection times (1 + kdef).
#include <array>
#include <cstdint>
#include <string>

#include "platform/quarnet/Qorva_tipi.h"
#include "platform/quarnet/Supp_15_classebase_inputasta.h"

namespace quarnet {

// Deflection data of the timber check: kind of check, limits L/Ui
// (instantaneous), L/Ufn (net final), L/Uf (final), counter-camber (mm),
// and per base action the vertical displacement (cm × 100).
struct TQORVA_DatiDEFo {
    uint8_t TipoControllo = 0;
    int32_t Ui = 0, Ufn = 0, Uf = 0, Controfreccia = 0;
    std::array<float, MaxAzioniBase> Spostamenti{};
    bool operator==(const TQORVA_DatiDEFo&) const = default;
};

// Design code of the timber check, as the byte of its general data holds it.
enum class TNormaQorva : uint8_t { DM2008 = 0, Eurocodice5 = 1, NTC2018 = 2 };

// General data of the timber check.
struct TQORVA_DatiGenerali {
    std::string Titolo;
    uint8_t ClasseServizio = 1;  // 1..3
    uint8_t Norma = 2;           // a TNormaQorva
    TNormaQorva NormaQorva() const { return static_cast<TNormaQorva>(Norma); }
    uint8_t Funzione = 1;        // 2 column
    bool Ft = false, Qt = false, Rt = false, Fd = false, Qd = false, Rd = false;
    float ValorePiano = 0;
    // Stability: kind 2 with the member's critical axial force (daN).
    uint8_t TipoStab = 0;
    float ValoreCritico = 0, Moltiplicatore = 0;
    double BetaY = 1, BetaZ = 1;  // effective-length factors
    // A cantilever (one end free) for lateral-torsional buckling; otherwise
    // both ends are held against twist, as in a simply supported beam.
    bool Mensola = false;
};

// Supports and load of EN 1995-1-1 Table 6.1.
enum class TAppoggioSvergolamento : uint8_t { Appoggiata, Mensola };
enum class TCaricoSvergolamento : uint8_t {
    // No load along the span, end moments only: the constant moment, the
    // severest of them, stands for all.
    MomentoCostante,
    Distribuito,    // uniformly distributed load
    Concentrato,    // a force at midspan (simply supported) or at the free end (cantilever)
    NonRiconosciuto // a load the table has no line for
};
// Where the load acts over the depth of the section.
enum class TLemboCarico : uint8_t { Compresso, Baricentro, Teso };

// The timber material of the check, read from its 184-byte image: grade
// code, name, glued-laminated flag, partial factor, then fm,k, ft,0,k,
// ft,90,k, fc,0,k, fc,90,k, fv,k, E0,mean, E0,05, E90,mean, Gmean (N/mm²),
// ρk, ρmean (kg/m³); at 86 the partial factor of the brittle mechanisms
// (shear and instability) when it differs from the other (0: the same).
struct TMatLegno {
    static constexpr std::size_t OffGammaMFragile = 86;
    uint8_t Codice = 0;
    std::string Nome;
    bool Lamellare = false;
    float GammaM = 1.5f;
    float GammaMFragile = 0;
    float fmk = 0, ft0k = 0, ft90k = 0, fc0k = 0, fc90k = 0, fvk = 0;
    float E0mean = 0, E005 = 0, E90mean = 0, Gmean = 0, rhok = 0, rhomean = 0;
    static TMatLegno DaImmagine(const WdT_MatWood& img);
};

// The one section of the list: two half widths and the height (mm).
struct TQORVA_Sezione {
    bool Attiva = true;
    float SemiBaseSx = 0, SemiBaseDx = 0, Altezza = 0;
    double b() const { return double(SemiBaseSx) + SemiBaseDx; }
    double h() const { return Altezza; }
};

// Stored output (1,608 bytes): besides the fixed flags, the check's own
// figures at these places.
struct TQORVA_OffsetOutput {
    static constexpr std::size_t RapportoFlessione = 4;   // single
    static constexpr std::size_t CombFlessione = 8;       // int16, from 1
    static constexpr std::size_t SezFlessione = 10;       // int16, from 1
    static constexpr std::size_t Kmod = 12;               // single, of the governing combination
    static constexpr std::size_t Kh = 16;
    static constexpr std::size_t FmD = 20;                // N/mm²
    static constexpr std::size_t SigmaM = 24;             // N/mm²
    static constexpr std::size_t RapportoTaglio = 287;    // single
    static constexpr std::size_t CombTaglio = 291;        // int16
    static constexpr std::size_t StabilitaEseguita = 400; // boolean
    static constexpr std::size_t RapportoStabilita = 404;
    static constexpr std::size_t Kc_y = 408;
    static constexpr std::size_t Kc_z = 412;
    static constexpr std::size_t Kcrit = 416;
    static constexpr std::size_t CombStabilita = 420;     // int16
    static constexpr std::size_t DeformabilitaEseguita = 500;
    static constexpr std::size_t RapportoDeformabilita = 504;
    static constexpr std::size_t FrecciaIst = 508;        // mm
    static constexpr std::size_t FrecciaFin = 512;        // mm
};

// The timber's partial factor `gammaM` at a combination of kind `tipo`: 1 at
// an exceptional combination (INV_ECC), new or existing timber, under every
// code (NTC 2018 §4.4.6 Tab. 4.4.III, EN 1995-1-1 2.4.1 Tab. 2.3), the
// factor as it is at the others. A seismic combination keeps the factor of
// the fundamental ones, on the safe side: the check of an existing timber
// reads no rule that lowers it there.
double GammaMCombinazioneLegno(uint8_t tipo, double gammaM);

class TQORVA_Cl : public TAsta_Class {
public:
    explicit TQORVA_Cl(int tipo = 1);
    virtual ~TQORVA_Cl() = default;

    // Resets the object: seven values (chain length mm, effective-length
    // factors about y and z, three spare, counter-camber mm), the service
    // class and the glued-laminated flag; every check is marked not done.
    void InizializzaStruttura(float l, float betaY, float betaZ, float r4, float r5, float r6, float r7,
                              uint8_t classeServizio, bool lamellare);
    void SetMatLegno(const WdT_MatWood& m);
    const WdT_MatWood& GetMatLegno() const { return matImg_; }
    void SetDatiGEN(const TQORVA_DatiGenerali& d);
    const TQORVA_DatiGenerali& GetDatiGEN() const { return gen_; }
    void SetListaSez(const TQORVA_Sezione& s) { sez_ = s; }
    const TQORVA_Sezione& GetListaSez() const { return sez_; }
    void SetDeFo(const TQORVA_DatiDEFo& d) { def_ = d; }
    const TQORVA_DatiDEFo& GetDeFo() const { return def_; }
    // Loads a whole input at once: geometry, actions and combinations.
    void SetClasse(const TQORVA_Geometria& g, const TQORVA_Azioni& a);

    // Runs the checks (bending, shear, stability, deflection, report data)
    // that the switches ask for and fills `out`.
    void Design_TIMBER(bool flessione, bool taglio, TQORVA_Result_Verifiche& out, bool stabilita,
                       bool deformabilita, bool relazione);
    TGEN_fsRangeRECORD GetOVRUM() const { return ovrum_; }

    // kmod of EN 1995-1-1 Table 3.1 (solid and glued-laminated timber) for
    // service class 1..3 and duration class 0 permanent .. 4 instantaneous.
    static double KMod(int classeServizio, int durata);
    // kdef of Table 3.2 for service class 1..3.
    static double KDef(int classeServizio);
    // γM of the code: the material's under the Italian codes, 1.3 solid and
    // 1.25 glued-laminated under Eurocode 5; an existing timber of an
    // assessment (its brittle factor given) takes its own under every code,
    // its assessment having worked it out for the chosen one.
    double GammaM() const;
    // The factor of shear and of buckling (kc or kcrit below 1): the
    // material's brittle one when it gives one (an existing timber of an
    // assessment, whose tests' mean over FC the ductile mechanisms take
    // with 1), else GammaM().
    double GammaMFragile() const;
    // kh of EN 1995-1-1 3.2 and 3.3 for a depth of `h` mm.
    double Kh(double h) const;
    // kc for the relative slenderness `lambdaRel` (6.27-6.29).
    double Kc(double lambdaRel) const;
    // kcrit for the relative slenderness in bending (6.34).
    static double KCrit(double lambdaRelM);
    // Relative slenderness in bending of the rectangle over `lef` mm (6.30,
    // 6.31, with the torsion constant of the rectangle).
    double LambdaRelM(double lef) const;
    // Effective length of lateral-torsional buckling (EN 1995-1-1 Table
    // 6.1, CNR-DT 206): span `l` times 1.0 (constant moment), 0.9 (uniform
    // load) or 0.8 (force at midspan) for a simply supported beam, 0.5
    // (uniform load) or 0.8 (force at the free end) for a cantilever; plus
    // 2h for a load on the compression edge, minus 0.5h on the tension edge
    // (`h` the depth, mm). A load the table has no line for takes its
    // support's largest factor.
    static double LunghezzaEfficaceSvergolamento(double l, double h, TAppoggioSvergolamento appoggio,
                                                 TCaricoSvergolamento carico, TLemboCarico lembo);
    // The load of Table 6.1 that the moment diagram (about the strong axis)
    // of combination `c` (from 0) shows along the member; none for a corner
    // of a seismic box whose modal part bends the member (its sections'
    // senses are not known).
    TCaricoSvergolamento CaricoSvergolamento(int c) const;
    // The deflection combinations: per characteristic (rare) and
    // quasi-permanent combination, the index of the combination.
    void Crea_COMB_DEF(std::vector<int>& rare, std::vector<int>& quasiPermanenti) const;

protected:
    TQORVA_DatiGenerali gen_;
    TMatLegno mat_;
    WdT_MatWood matImg_;
    TQORVA_Sezione sez_;
    TQORVA_DatiDEFo def_;
    TGEN_fsRangeRECORD ovrum_;
};

} // namespace quarnet
