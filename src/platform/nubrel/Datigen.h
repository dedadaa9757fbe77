#pragma once
// General data of the model: the block StrutturaDatiGenerali read in place by
// every subsystem, and the operations of TDatiGen over it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Strutture.h"

namespace vantor2 {
class TEditorMaterialiDialog;
}

namespace nubrel {

// State bytes: 2 = completed / built, 0 = none (drive action enabling and
// invalidation).
struct TStatiModello {
    uint8_t DatiGeneraliInseriti = 0;
    uint8_t StatoCalcolo = 0;
    uint8_t StatoVerifiche = 0;        // 2 completed, 1 not completed, 0 none
    uint8_t StatoMeccanismiLocali = 0;
    uint8_t StatoGraficizzazione = 0;
    uint8_t StatoUnioniForza = 0;
    int32_t VersioneLetta = 0;         // model version the archive was read with
    int32_t VersioneScritta = 0;       // model version this program writes
    template <class A>
    void Visita(A& a) { a(DatiGeneraliInseriti); a(StatoCalcolo); a(StatoVerifiche); a(StatoMeccanismiLocali); a(StatoGraficizzazione); a(StatoUnioniForza); a(VersioneLetta); a(VersioneScritta); }
    bool operator==(const TStatiModello&) const = default;
};

struct TCodiciModello {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t MetodoVerifica = 0;        // 0 limit states, 1 allowable stresses
    TTipoCalcoloIndicatore TipoIntervento = TTipoCalcoloIndicatore::Progetto;
    uint8_t TipoAnalisi = 0;           // 0 linear static, 1 linear dynamic, 2 non-linear static
    TTipoAnalisi TipoAnalisiOriz = TTipoAnalisi::Dinamica;
    TTipoAnalisi TipoAnalisiVert = TTipoAnalisi::Statica;
    uint8_t ClasseDuttilita = 2;       // 1 high (A), 2 low (B), 4 non-dissipative
    uint8_t ComportamentoDissipativo = 1;
    uint8_t ArchivioDurisol = 0;
    TTipoInputMovra TipoStruttura = TTipoInputMovra::Generico;
    uint8_t TipoCalcolo = 0;
    uint8_t TipoModello = 0;           // 0 "Mesh", 1 "Telaio"
    template <class A>
    void Visita(A& a) { a(Normativa); a(MetodoVerifica); a(TipoIntervento); a(TipoAnalisi); a(TipoAnalisiOriz); a(TipoAnalisiVert); a(ClasseDuttilita); a(ComportamentoDissipativo); a(ArchivioDurisol); a(TipoStruttura); a(TipoCalcolo); a(TipoModello); }
    bool operator==(const TCodiciModello&) const = default;
};

// Site hazard values per limit state, in the order SLO, SLD, SLV, SLC.
struct TPericolositaSito {
    float ag = 0;     // g
    float F0 = 0;
    float TcStar = 0; // s
    template <class A>
    void Visita(A& a) { a(ag); a(F0); a(TcStar); }
    bool operator==(const TPericolositaSito&) const = default;
};

struct TSitoSismico {
    uint8_t ZonaSismica = 0;           // 0 not seismic
    uint8_t CategoriaSuolo = 0;        // 1 A .. 5 E, 6 S1-S2, 0 none
    uint8_t CategoriaTopografica = 1;  // 1..4
    float St = 1;
    uint8_t TipoSpettro = 0;
    int16_t VitaNominale = 50;         // years
    uint8_t ClasseVitaNominale = 0;
    uint8_t TipoCostruzione = 2;       // 1..3
    uint8_t ClasseUso = 2;             // 1..4
    float Smorzamento = 5;             // %
    float ValoreIsolati = 0, PeriodoIsolato = 0;
    int32_t NumPuntiGriglia = 0;       // 0 = site not located
    double Latitudine = 0, Longitudine = 0;
    float Altitudine = 0;
    std::string Comune, Provincia;
    vantor::TArrayChk<TPericolositaSito, 1, 4> Pericolosita{};
    float qX = 0, qY = 0, qZ = 1.5f, q0 = 0;
    TDatiCalcoloQ DatiQX, DatiQY;
    uint8_t AzioneAmplificataTheta = 0;
    uint8_t SecondoOrdine = 0;
    uint8_t ComponenteVerticale = 0;
    float EccentricitaAccidentale = 5; // %
    uint8_t CentroModale = 0;
    uint8_t DirezioniContemporanee = 1;
    uint8_t EccentricitaDirSecondaria = 1;
    uint8_t SismaVerticaleComb = 0;
    float DeltaTu = 0;                 // added by format 2
    template <class A>
    void Visita(A& a)
    {
        a(ZonaSismica); a(CategoriaSuolo); a(CategoriaTopografica); a(St); a(TipoSpettro); a(VitaNominale);
        a(ClasseVitaNominale); a(TipoCostruzione); a(ClasseUso); a(Smorzamento); a(ValoreIsolati); a(PeriodoIsolato);
        a(NumPuntiGriglia); a(Latitudine); a(Longitudine); a(Altitudine); a(Comune); a(Provincia); a(Pericolosita);
        a(qX); a(qY); a(qZ); a(q0); a(DatiQX); a(DatiQY); a(AzioneAmplificataTheta); a(SecondoOrdine);
        a(ComponenteVerticale); a(EccentricitaAccidentale); a(CentroModale); a(DirezioniContemporanee);
        a(EccentricitaDirSecondaria); a(SismaVerticaleComb);
        if (a.versione >= 2) a(DeltaTu);
    }
    bool operator==(const TSitoSismico&) const = default;
};

struct TIntestazione {
    std::string Data, Comune, Provincia, Committente, Progettista, ProgettistaStrutture;
    std::string QualificaDirettoreLavori, DirettoreLavori;
    vantor::TArrayChk<std::string, 1, 8> Oggetto{};
    template <class A>
    void Visita(A& a) { a(Data); a(Comune); a(Provincia); a(Committente); a(Progettista); a(ProgettistaStrutture); a(QualificaDirettoreLavori); a(DirettoreLavori); a(Oggetto); }
    bool operator==(const TIntestazione&) const = default;
};

// Storey data (storey 0 is the foundation level; its height is 0).
struct TPiano {
    std::string Nome;
    float Altezza = 0;                 // cm, from the storey below
    float IncrementoAzioni = 1;
    float G1 = 0, G2 = 0, Q = 0;       // floor loads, daN/m²
    float CoeffS = 1, Fip = 1;         // the slab calculator's storey values, handed on unchanged
    float SovraresistenzaTamp = 1;
    uint8_t DestUso = 1;
    template <class A>
    void Visita(A& a) { a(Nome); a(Altezza); a(IncrementoAzioni); a(G1); a(G2); a(Q); a(CoeffS); a(Fip); a(SovraresistenzaTamp); a(DestUso); }
    bool operator==(const TPiano&) const = default;
};

// Use category (1..8) and its ψ coefficients.
struct TDestUso {
    uint8_t Categoria = 0;
    float Psi0 = 0, Psi1 = 0, Psi2 = 0;
    template <class A>
    void Visita(A& a) { a(Categoria); a(Psi0); a(Psi1); a(Psi2); }
    bool operator==(const TDestUso&) const = default;
};

struct TAzioniUtente {
    uint8_t NumAzioniUtente = 0;       // <= 20
    vantor::TArrayChk<std::string, 1, MaxAzioniUtente> Nomi{};     // <= 12 characters
    vantor::TArrayChk<uint8_t, 1, MaxAzioniUtente> Tipi{};         // 0 "Ignora" .. 10
    vantor::TArrayChk<uint8_t, 1, MaxAzioniUtente> DurataLegno{};  // 0..4
    template <class A>
    void Visita(A& a) { a(NumAzioniUtente); a(Nomi); a(Tipi); a(DurataLegno); }
    bool operator==(const TAzioniUtente&) const = default;
};

struct TCombinazioneUtente {
    uint8_t Famiglia = 0;
    uint8_t CoeffDaNorma = 1;
    std::vector<float> Coefficienti;   // one per load condition
    template <class A>
    void Visita(A& a) { a(Famiglia); a(CoeffDaNorma); a(Coefficienti); }
    bool operator==(const TCombinazioneUtente&) const = default;
};

struct TPuntoControllo {
    TTipoPuntoControllo Tipo = TTipoPuntoControllo::Automatico;
    int32_t Piano = 0, Nodo = 0;
    float PercOrtogonale = 30;
    template <class A>
    void Visita(A& a) { a(Tipo); a(Piano); a(Nodo); a(PercOrtogonale); }
    bool operator==(const TPuntoControllo&) const = default;
};

struct TOpzioniAnalisi {
    float PassoMeshPareti = 100, PassoMeshPlatee = 100; // cm
    uint8_t EscludiSismico = 0;
    uint8_t BielleTamponamenti = 0, ModuliTerreno = 0, LunghezzaIntera = 0, TaglioPareti = 0, InviluppoBase = 0;
    uint8_t ConcioRigido = 1, NodiConcioRigido = 0, Controventata = 0;
    uint8_t RigidezzeFessurate = 0, RigidezzaPilastriDaN = 0;
    vantor::TArrayChk<float, 1, 22> FattoriFessurazione{};
    uint8_t StatoLimiteIsolatori = 0;
    uint8_t EseguiBuckling = 0;
    int32_t NumCombBuckling = 0, ModiBuckling = 0;
    uint8_t SN_SoloColonne = 0, UsaMasterBuckling = 0;
    TPuntoControllo PuntoControllo;
    // Floors rigid in their own plane: the nodes of each storey above the
    // foundation move with one master at the storey's centre of mass. Models
    // saved before the switch existed open with rigid floors.
    uint8_t ImpalcatiRigidi = 1;
    template <class A>
    void Visita(A& a)
    {
        a(PassoMeshPareti); a(PassoMeshPlatee); a(EscludiSismico); a(BielleTamponamenti); a(ModuliTerreno);
        a(LunghezzaIntera); a(TaglioPareti); a(InviluppoBase); a(ConcioRigido); a(NodiConcioRigido); a(Controventata);
        a(RigidezzeFessurate); a(RigidezzaPilastriDaN); a(FattoriFessurazione); a(StatoLimiteIsolatori);
        a(EseguiBuckling); a(NumCombBuckling); a(ModiBuckling); a(SN_SoloColonne); a(UsaMasterBuckling); a(PuntoControllo);
        if (a.versione >= 4) a(ImpalcatiRigidi);
    }
    bool operator==(const TOpzioniAnalisi&) const = default;
};

struct TMaterialiCopriferri {
    int32_t CoeffOmogeneizzazione = 15;
    float WinklerTrasl = 0, WinklerRot = 0;  // daN/cm³
    int32_t DeltaTElevazione = 0, DeltaTFondazione = 0;
    uint8_t ClasseServizioLegno = 1;
    uint8_t AnnessoNazionale = 0, SelettoreAnnesso = 0;
    int32_t ClasseEsposizione = 0;
    uint8_t Durabilita = 0, CopriferriDaDurabilita = 0, CopriferriDaPreferenze = 0;
    // foundation beams, elevation beams, columns, slabs, walls, foundation
    // plates, elevation plates, plinth sockets, plinth bodies, piles (cm)
    vantor::TArrayChk<float, 1, 10> Copriferri{};
    template <class A>
    void Visita(A& a) { a(CoeffOmogeneizzazione); a(WinklerTrasl); a(WinklerRot); a(DeltaTElevazione); a(DeltaTFondazione); a(ClasseServizioLegno); a(AnnessoNazionale); a(SelettoreAnnesso); a(ClasseEsposizione); a(Durabilita); a(CopriferriDaDurabilita); a(CopriferriDaPreferenze); a(Copriferri); }
    bool operator==(const TMaterialiCopriferri&) const = default;
};

// Structural-type settings of one direction that decide whether the
// behaviour factor asks for dissipative walls (the typology is that of
// TDatiCalcoloQ).
struct TTipoStrutturaQ {
    uint8_t PareteDissipativa = 0;     // dissipative walls defined
    uint8_t Sistema = 0;               // EN 1998 structural system (4..6 wall systems)
    uint8_t Accoppiata = 0;            // coupled or mixed walls
    uint8_t NumPareti = 0;             // walls resisting the direction
    uint8_t Regolarita = 0;            // 1 uncoupled walls only
    template <class A>
    void Visita(A& a) { a(PareteDissipativa); a(Sistema); a(Accoppiata); a(NumPareti); a(Regolarita); }
    bool operator==(const TTipoStrutturaQ&) const = default;
};

// Rules the model is checked against before a calculation. Saved in a
// section of their own, so models written before them open with these
// defaults.
struct TRegoleModello {
    uint8_t RegoleTraviSismiche = 1;   // geometry rules of seismic beams (NTC 7.4.6.1.1)
    float LimiteLuceAltezzaTravi = 15; // span / height beyond which a beam counts as flat
    TTipoStrutturaQ TipoStrutturaX, TipoStrutturaY;
    template <class A>
    void Visita(A& a) { a(RegoleTraviSismiche); a(LimiteLuceAltezzaTravi); a(TipoStrutturaX); a(TipoStrutturaY); }
    bool operator==(const TRegoleModello&) const = default;
};

// The tension-only bracing control of the linear calculation: the braces
// that a combination compresses are switched off and the structure solved
// again, one result file per set of braces switched off. Stored apart
// (TagModello::ControlloIeT), so models written before it open with the
// control off.
struct TControlloIeT {
    uint8_t Esegui = 0;
    uint8_t Opzione = 0;   // option byte of the control (bit 0: one group at a time)
    template <class A>
    void Visita(A& a) { a(Esegui); a(Opzione); }
    bool operator==(const TControlloIeT&) const = default;
};

struct TStrutturaDatiGenerali {
    TStatiModello Stati;
    TCodiciModello Codici;
    TSitoSismico Sito;
    TIntestazione Intestazione;
    int32_t NumPiani = 0;
    vantor::TArrayChk<TPiano, 0, MaxPiani> Piani{};
    vantor::TArrayChk<TDestUso, 0, MaxPiani> DestinazioniUso{};
    TAzioniUtente Azioni;
    std::vector<TCombinazioneUtente> Combinazioni;
    std::vector<TTipoSolaio> TipiSolaio;              // at most 30
    std::vector<TTipoTamponamento> TipiTamponamento;  // at most 5
    std::vector<TTipoREP_BEAM> TipiREP_BEAM;          // at most 10
    std::vector<TTipoPREM> TipiPREM;                  // at most 10, stored apart (TagModello::TipiPREM)
    TOpzioniAnalisi Opzioni;
    TMaterialiCopriferri Materiali;
    TRegoleModello Regole;             // stored apart (TagModello::Regole)
    TControlloIeT ControlloIeT;        // stored apart (TagModello::ControlloIeT)
    template <class A>
    void Visita(A& a)
    {
        a(Stati); a(Codici); a(Sito); a(Intestazione); a(NumPiani); a(Piani); a(DestinazioniUso); a(Azioni);
        a(Combinazioni); a(TipiSolaio); a(TipiTamponamento); a(TipiREP_BEAM); a(Opzioni); a(Materiali);
    }
    bool operator==(const TStrutturaDatiGenerali&) const = default;
};

// Name of a load-condition kind: 1 permanent, 14 non-structural permanent,
// 2 variable, 3 thermal, 4/5/6 seismic X/Y/Z, 7/8 accidental torsion X/Y.
std::string getDescrTipoAzione(int tipoAzione);

// Results of the last preparation of the finite-element model that the
// reports quote: the first periods (s) and the period coefficients of the two
// directions. They belong to a run, not to the model: never saved, zero
// after a model is read.
struct TPeriodiAnalisi {
    float PeriodoX = 0, CoeffPeriodoX = 0;
    float PeriodoY = 0, CoeffPeriodoY = 0;
    bool operator==(const TPeriodiAnalisi&) const = default;
};

class TDatiGen {
public:
    TStrutturaDatiGenerali StrutturaDatiGenerali;
    TPeriodiAnalisi PeriodiAnalisi;

    std::string getNomePiano(int piano) const { return StrutturaDatiGenerali.Piani[piano].Nome; }
    // Level of the top of a storey above the foundation level (cm).
    double getQuotaPiano(int piano) const;
    double getAltezzaPiano(int piano) const { return StrutturaDatiGenerali.Piani[piano].Altezza; }

    // Lattice-beam (PREM) and lattice-girder (REP_BEAM) types, numbered
    // 1..10; nullptr for a number without a type.
    const TTipoPREM* getTipoPREM(int numero) const
    {
        const auto& v = StrutturaDatiGenerali.TipiPREM;
        return numero >= 1 && numero <= static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(numero - 1)] : nullptr;
    }
    const TTipoREP_BEAM* getTipoREP_BEAM(int numero) const
    {
        const auto& v = StrutturaDatiGenerali.TipiREP_BEAM;
        return numero >= 1 && numero <= static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(numero - 1)] : nullptr;
    }
    // A lattice-girder type whose lattice carries the fresh slab alone.
    bool get_AutoPortante(int numTipoREP_BEAM) const
    {
        const TTipoREP_BEAM* t = getTipoREP_BEAM(numTipoREP_BEAM);
        return t != nullptr && t->AutoPortante != 0;
    }

    // Load conditions of the solver (kinds), in order: permanent (1), the
    // non-structural permanent loads (14, D.M. 2008 and 2018 only),
    // variable (2), thermal (3, when a temperature change is given), then
    // for a seismic model accidental torsion X (7) and Y (8), seismic X (4)
    // and Y (5), vertical (6, with the vertical component), then the user
    // actions (9), which always stand last.
    std::vector<int> GetAzioniValide() const;
    int getPosAzione(int tipoAzione) const;
    // Number F of the conditions before the user actions, and their names
    // (entries 1..F; entry 0 unused).
    int GetNumAzioniFisse(int tipoVerifica = 0) const;
    std::vector<std::string> GetNomiAzioni(int tipoVerifica = 0) const;

    char getCodiceDuttilita() const;
    std::string getDescrDuttilita() const;
    static std::string getDescrNormativa(vantor::TNormativa n);
    // Importance factor γI of EN 1998-1 4.2.5 for the use class.
    double getCoeffProt() const;
    // η = sqrt(10/(5+ξ)) >= 0.55 (NTC 2018 3.2.3.2.1); with `usaValore` false, 1.
    double getCoeffSmorz(bool usaValore) const;
    int zonaSismicaPerCalcolo() const;
    bool escludiCalcoloSismico() const;
    bool escludiRigidezzeFessurate() const { return StrutturaDatiGenerali.Opzioni.RigidezzeFessurate == 0; }
    bool eTipoAnalisiDinamica(int orizzontale) const;
    // ψ0, ψ1, ψ2 of a use category under the design code (NTC 2018 table 2.5.I).
    std::vector<float> GetCoeffPsi(int categoria) const;
    // Share of the variable loads in the seismic masses: ψ2 of the use
    // category `uso` (1..8) of the storey, or of the storey's own use record
    // when `uso` is 0 or that record's category.
    float getCoeffS(int piano, int uso) const;
    float getSpessoreSolaio(int tipo) const;
    std::string getNomeSolaio(int tipo) const;
    const TTipoSolaio& getTipoSolaio(int tipo) const;
    bool tipoUsatoSolai_Balconi(int tipo) const;
    // Floor-type number by name, 0 when none.
    int listaNomi_getNumElem(const std::string& nome) const;
    void AssegnaDatiPuntoControllo(TTipoPuntoControllo tipo, int piano, int nodo);

    // Service stress limits (daN/cm²) of NTC 2018 §4.1.2.2.5: concrete
    // k·fck with the coefficient given (0.60 characteristic, 0.45
    // quasi-permanent); steel k·fyk (0.8). `tipo` 0 concrete, 1 steel.
    double getTensLimCLS(int tipo, int numMateriale, double coeff) const;
    double getTensLimACC(int tipo, int numMateriale, double coeff) const;
    // The model's materials, read by the stress limits.
    void setMateriali(const vantor2::TEditorMaterialiDialog* m) { materiali_ = m; }

    // ---- load combinations (Combinazioni.cpp)
    // Check kinds the model asks for, ascending: allowable stresses give 5;
    // limit states give 0, 2, 3, 4, with seismic actions also 1 (SLD), 9
    // (SLO) for use classes III and IV, 8 (SLC) with seismic isolators.
    std::vector<uint8_t> GetTipiVerValidi(bool presenzaIsolatori = false) const;
    // The three combination switches as the general data hold them.
    TOpzioniCombSismiche getOpzioniCombSismiche() const;
    // Fixed combinations of a check kind; user combinations follow them.
    int GetNumCombinazioniFisse(int tipoVerifica, bool direzioniSimultanee, bool sismaZ, bool eccentricitaSecondaria) const;
    int GetNumCombinazioniFisse(int tipoVerifica) const;
    int getNumCombinazioniUtente(int tipoVerifica) const;
    // Partial factors of the design code for a check kind and element group.
    TCoeffParziali getCoeffParziali(int tipoVerifica, int gruppo) const;
    // The whole coefficient table with the ψ factors of a storey's use;
    // user combinations after the fixed ones of each kind.
    void GetCombinazioni(int piano, TTabellaCombinazioni& out) const;
    // Coefficient of action position `azione` in combination `comb` (from 1;
    // above the fixed ones a user combination) with the ψ of storey `piano`.
    float GetValCombinazione(int tipoVerifica, int gruppo, int piano, int comb, int azione) const;
    // Symbol codes of a fixed-combination coefficient (see TCodiciCombinazione).
    TCodiciCombinazione GenCodCombinazione(int tipoVerifica, int gruppo, int azione, int comb, bool direzioniSimultanee,
                                           bool sismaZ, bool eccentricitaSecondaria) const;
    // Positions (ascending) of the load conditions that enter at least one
    // combination of a check kind, on any storey or element group.
    std::vector<int> getIndiciAzioniValideTipoVerifica(int tipoVerifica) const;
    // Use category and ψ0, ψ1, ψ2 of a storey.
    TDestUso getValDestUso(int piano) const { return StrutturaDatiGenerali.DestinazioniUso[piano]; }
    // Envelope definitions, one per check kind, for the solver's envelope
    // object: `out[k]` needs `PosAzioni` (row r -> load condition, row 0 =
    // −1), `NumComb` and `C(group, row, combination from 0)`. Groups 0..7
    // come from the table of storey 0; others stay as given.
    template <class V>
    void getDatiInviluppi(V& out) const
    {
        TTabellaCombinazioni t;
        GetCombinazioni(0, t);
        const int nAz = static_cast<int>(GetAzioniValide().size());
        for (int k = 0; k < NumTipiVerificaComb && k < static_cast<int>(out.size()); ++k) {
            auto& d = out[static_cast<std::size_t>(k)];
            d.PosAzioni.assign(1, -1);
            for (int r = 1; r <= nAz; ++r)
                d.PosAzioni.push_back(r);
            d.NumComb = GetNumCombinazioniFisse(k) + getNumCombinazioniUtente(k);
            for (int g = 0; g < NumGruppiComb; ++g)
                for (int r = 1; r <= nAz; ++r)
                    for (int c = 1; c <= d.NumComb; ++c)
                        d.C(g, r, c - 1) = t.At(k, g, r, c);
        }
    }

    // ---- site hazard and spectra (SpettriSito.cpp)
    // Fills the site's hazard values (SLO, SLD, SLV, SLC) from the grid for
    // its latitude and longitude, nominal life and use class; marks the
    // site as located (four grid points).
    void CalcolaPericolositaSito(const TGrigliaPericolosita& griglia);
    // Spectra of the site in the order SLV, SLD, SLC, SLO and the SLV data.
    // `diProgetto`: the ultimate states (SLV, SLC) reduced by q; `conSmorzamento`:
    // η from the model's damping (else 5 %); `nonLineare`: elastic spectra for
    // a non-linear analysis. Ordinates in the units of `g`. A site without
    // hazard values gives zero spectra.
    void getValoriSpettro(bool diProgetto, bool conSmorzamento, double g, std::array<TSpettroSito, 4>& spettri,
                          TSpettroDM& dm, bool nonLineare = false) const;

private:
    const vantor2::TEditorMaterialiDialog* materiali_ = nullptr;
};

} // namespace nubrel
