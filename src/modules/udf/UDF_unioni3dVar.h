#pragma once
// The force-connection module's own picture of the building frame: nodes
// and members taken from the building model, the section and plinth types,
// the members gathered around the node under work, and the registry of the
// executed joints with the stored records of their designers. Everything in
// the module reads and writes this one object; it is rebuilt from the
// building model every time the module opens.
//
// Arrays are numbered from 1 as the building model numbers its nodes and
// members: element 0 of `Nodi`, `Aste`, `Tipi` and `TipiPlinti` holds
// nothing. Lengths in cm, angles in degrees, forces in the envelopes' units
// (daN, daN*cm).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modules/udf/UDF_CalcSpazUtileTravi.h"
#include "modules/udf/designers/UDF_PartiUnione.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin

namespace udf {

class IFinestreScelta;

// The joint kinds: the name gives the family (TM steel members, CE welded
// and bolted steel connections, LE timber, TU three further kinds). Stored
// as one byte in the node slots and in the joint records.
enum TEnumUnioni : uint8_t {
    UNI_none, UNI_UdfTM_01, UNI_UdfTM_02, UNI_UdfTM_03, UNI_UdfTM_04, UNI_UdfTM_05,
    UNI_UdfTM_06, UNI_UdfTM_07, UNI_UdfTM_08, UNI_UdfTM_09, UNI_UdfTM_10, UNI_UdfTM_11,
    UNI_UdfTM_12, UNI_UdfTM_13, UNI_UdfTM_14, UNI_UdfTM_15, UNI_UdfTM_16, UNI_UdfTM_17,
    UNI_UdfTM_18, UNI_UdfTM_19, UNI_UdfTM_20, UNI_UdfTM_21, UNI_UdfTM_22, UNI_UdfTM_23,
    UNI_UdfTM_24, UNI_UdfTM_25, UNI_UdfTM_26, UNI_UdfTM_27, UNI_UdfTM_28, UNI_UdfTM_29,
    UNI_UdfTM_30, UNI_UdfTM_31, UNI_UdfTM_32, UNI_UdfTM_33, UNI_UdfTM_34, UNI_UdfTM_35,
    UNI_UdfTM_36, UNI_UdfTM_37, UNI_UdfTM_38, UNI_UdfTM_39, UNI_UdfTM_40, UNI_UdfTM_41,
    UNI_UdfTM_42, UNI_UdfTM_43, UNI_UdfTM_44, UNI_UdfTM_45, UNI_UdfTM_46, UNI_UdfTM_47,
    UNI_UdfTM_48, UNI_UdfTM_49, UNI_UdfCE_01, UNI_UdfCE_02, UNI_UdfCE_03, UNI_UdfCE_04,
    UNI_UdfCE_05, UNI_UdfCE_06, UNI_UdfCE_07, UNI_UdfCE_08, UNI_UdfCE_09, UNI_UdfCE_10,
    UNI_UdfCE_11, UNI_UdfCE_12, UNI_UdfCE_13, UNI_UdfCE_14, UNI_UdfCE_15, UNI_UdfCE_16,
    UNI_UdfCE_17, UNI_UdfCE_18, UNI_UdfCE_19, UNI_UdfCE_20, UNI_UdfCE_21, UNI_UdfCE_22,
    UNI_UdfCE_23, UNI_UdfCE_24, UNI_UdfCE_25, UNI_UdfCE_26, UNI_UdfCE_27, UNI_UdfCE_28,
    UNI_UdfCE_29, UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_03, UNI_UdfLE_04, UNI_UdfLE_05,
    UNI_UdfLE_06, UNI_UdfLE_07, UNI_UdfLE_08, UNI_UdfLE_09, UNI_UdfLE_10, UNI_UdfLE_11,
    UNI_UdfLE_12, UNI_UdfLE_13, UNI_UdfLE_14, UNI_UdfLE_15, UNI_UdfLE_16, UNI_UdfLE_17,
    UNI_UdfLE_18, UNI_UdfLE_19, UNI_UdfLE_20, UNI_UdfLE_21, UNI_UdfLE_22, UNI_UdfLE_23,
    UNI_UdfLE_24, UNI_UdfLE_25, UNI_UdfLE_26, UNI_UdfLE_27, UNI_UdfLE_28, UNI_UdfLE_29,
    UNI_UdfLE_30, UNI_UdfLE_31, UNI_UdfLE_32, UNI_UdfLE_33, UNI_UdfLE_34, UNI_UdfLE_35,
    UNI_UdfLE_36, UNI_UdfLE_37, UNI_UdfLE_38, UNI_UdfLE_39, UNI_UdfTU_01, UNI_UdfTU_02,
    UNI_UdfTU_03, UNI_UdfTU_04, UNI_UdfTU_05, UNI_UdfTU_06, UNI_UdfTU_07, UNI_UdfTU_08,
    UNI_UdfTU_09, UNI_UdfTU_10, UNI_UdfTU_11, UNI_UdfTU_12, UNI_UdfTU_13, UNI_UdfTU_14,
    UNI_UdfTU_15, UNI_UdfTU_16, UNI_UdfTU_17, UNI_UdfTU_18, UNI_UdfTU_19, UNI_UdfTU_20,
    UNI_UdfTU_21, UNI_UdfTU_22, UNI_UdfTU_23, UNI_UdfTU_24, UNI_UdfTU_25, UNI_UdfTU_26,
    UNI_UdfTU_27, UNI_UdfTU_28, UNI_UdfTU_29, UNI_UdfTU_30, UNI_UdfTU_31, UNI_UdfTU_32,
    UNI_UdfTU_33, UNI_UdfTU_34, UNI_UdfTU_35, UNI_UdfTU_36, UNI_UdfTU_37, UNI_UdfTU_38,
    UNI_UdfTU_39,
};
constexpr int NumTipiUnione = 157;

// Numbered kinds of each family: UnioneTM(7) is UNI_UdfTM_07.
constexpr TEnumUnioni UnioneTM(int n) { return static_cast<TEnumUnioni>(UNI_UdfTM_01 + n - 1); }
constexpr TEnumUnioni UnioneCE(int n) { return static_cast<TEnumUnioni>(UNI_UdfCE_01 + n - 1); }
constexpr TEnumUnioni UnioneLE(int n) { return static_cast<TEnumUnioni>(UNI_UdfLE_01 + n - 1); }
constexpr TEnumUnioni UnioneTU(int n) { return static_cast<TEnumUnioni>(UNI_UdfTU_01 + n - 1); }

// The admissible kinds that the recognition and the choosers list.
using TUdf_Dati_ElencoUnioniAmmissibili = std::vector<TEnumUnioni>;

// The four sides of a column at a node, numbered 1 to 4 in the slots.
enum TLatiUnione : uint8_t { LU_Avanti = 1, LU_Dietro = 2, LU_Destra = 3, LU_Sinistra = 4 };

// A model node's restraint with all six components set and no other.
constexpr uint16_t IncastroPerfetto = 63;

// Slots of a node: 0 to 12; a free slot has index -1 and kind UNI_none.
constexpr int NumSlotNodo = 13;
// A selection list holds at most 20 members (positions 1 to 20).
constexpr int MaxSelez = 20;

// One joint position of a node.
struct TUdf_Dati_SlotUnione {
    int16_t Ind = -1;
    TEnumUnioni Tipo = UNI_none;
    bool operator==(const TUdf_Dati_SlotUnione&) const = default;
};

// One set of member forces at a section.
struct TUdf_Dati_SollUdf {
    float N = 0, Mt = 0, M12 = 0, M13 = 0, T12 = 0, T13 = 0;
    bool operator==(const TUdf_Dati_SollUdf&) const = default;
};

// An envelope at a section: maxima ("Slu-Inv-Max") and minima ("Slu-Inv-Min").
struct TUdf_Dati_InvUdf {
    TUdf_Dati_SollUdf p, n;
    bool operator==(const TUdf_Dati_InvUdf&) const = default;
};

// Forces as the designers take them.
struct TUdf_Dati_SollGen {
    float SN = 0, Mt = 0, M1 = 0, M2 = 0, T1 = 0, T2 = 0;
};

// One node.
struct TUdf_Dati_Nodo {
    bool NodoScar = false;
    bool NodoPoss = false;
    // The clean-up's own mark of a node it split a column at (not stored:
    // the model is rebuilt, the clean-up sets it again): a marking keeps it.
    bool PossibileDaPulizia = false;
    uint8_t Piano = 0;
    int16_t Num_Filo = 0;
    int16_t Num_Telaio = 0;
    int16_t Num_NodoGlo = 0;
    int16_t Num_NodoSef = 0;
    int16_t posTravRet = 0;
    float x = 0, Y = 0, z = 0;
    int32_t AstaAppartenenza = 0;
    float Ang = 0;
    uint8_t TipoF = 0;
    uint8_t TipoElem = 0;
    float SpoZ = 0;
    vantor::TArrayChk<TUdf_Dati_SlotUnione, 0, NumSlotNodo - 1> VetUnioni{};
    int32_t FondiAstaPri1 = 0, FondiAstaPri2 = 0;
    uint8_t TipoIndiceSef = 0, TipoIndiceSef2 = 0;

    static constexpr std::size_t Dimensione = 386;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_Nodo&) const = default;
};

// One member; "start" is the end at node `Noi`, "end" the end at `Nof`.
struct TUdf_Dati_Asta {
    bool ElemTrave = false;
    uint8_t TipoElemMetallico = 0; // 0 and 1 beams (1 a purlin), 2 bracing, 3 lattice member
    uint8_t TipoElem3D = 0;
    int16_t IndInp = 0;
    int16_t IndSef = 0;
    int16_t posTravRet = 0;
    uint8_t Piano = 0;
    int16_t NumAst = 0;
    int32_t Telaio = 0;
    int32_t Noi = 0, Nof = 0;
    int32_t Tip = 0;
    float RotAsse = 0, RotAsseV = 0;
    float ConIn = 0, ConFi = 0;
    float SpoZ = 0;
    int32_t Gruppo = 0;
    bool AstaSost = false;
    int16_t AstaOrig = 0;
    int16_t AstaOrigIF = 0;
    float TagliaInV = 0, TagliaFiV = 0, TagliaInO = 0, TagliaFiO = 0;
    float NiSagSb = 0, NiSagSh = 0, NiSagIb = 0, NiSagIh = 0, NfSagSb = 0, NfSagSh = 0, NfSagIb = 0, NfSagIh = 0;
    float NdI_BRastre = 0, LRastrem_Sup_I = 0, LRastrem_Inf_I = 0, NdF_BRastre = 0, LRastrem_Sup_F = 0,
          LRastrem_Inf_F = 0;
    float NiPosX = 0, NiPosY = 0, NiPosZ = 0;
    float NfPosX = 0, NfPosY = 0, NfPosZ = 0;
    TUdf_Dati_InvUdf NiSoll, NfSoll;
    bool AmpSollEi = false, AmpSollEf = false;

    static constexpr std::size_t Dimensione = 549;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_Asta&) const = default;
};

// A steel profile as the module reads it: shape code, name and the
// catalogue's dimensions in mm (height, widths, web and flange thickness,
// root radius and three further dimensions of the catalogue).
struct TProfilato {
    uint8_t Forma = 0;
    std::string Nome;
    float H = 0, b = 0, b2 = 0, tw = 0, tf = 0, r = 0, d80 = 0, d84 = 0, d88 = 0;
    bool operator==(const TProfilato&) const = default;
};

// A four-point outline of the CE designer's record (mm).
struct TContornoCE {
    uint8_t N = 0;
    std::array<std::array<float, 2>, 4> P{};
    bool operator==(const TContornoCE&) const = default;
};

// The actions on one member end as the CE designer takes them (daN, daN·m):
// for the butt-welded kinds (designer joint type 2) the first shear and
// moment are those in the member's first plane (T1, M2), for the others
// the second's (T2, M1).
struct TAzioniCE {
    std::string Nome;
    float SN = 0, Taglio1 = 0, Taglio2 = 0, Momento1 = 0, Momento2 = 0, Mt = 0;
    bool operator==(const TAzioniCE&) const = default;
};

// A steel of the CE designer's record: its name and strengths (N/mm²).
struct TAcciaioCE {
    std::string Nome;
    float fy = 0, fu = 0;
    bool operator==(const TAcciaioCE&) const = default;
};

// The part of the CE designer's working record the module fills itself:
// the designer joint type, the count of welds, the joint's elevation, plan
// angle (degrees) and the third angle, the length L (mm) the caller sets,
// the outlines of the overlap plate and of the non-drillable zone; the
// first member's section (its name "Tipologia n" and profile, mm), the two
// members' steels, the actions at the first member's end, its minima and
// maxima, and the second member's (a second purlin's, or the other member
// of a butt-welded splice).
struct TUdFCE {
    uint8_t Tipo = 0;
    uint8_t NumSaldature = 0;
    float Alzo = 0;
    float Alfa = 0;
    float Rotazione = 0;
    float L = 0;
    TContornoCE Fazzoletto, ZonaNonForabile;
    std::string NomeSezione;
    TProfilato Profilo;
    // The first member's own elevation at the node (degrees, -180 to 180).
    float AlzoAsta = 0;
    TAcciaioCE Acciaio1, Acciaio2;
    TAzioniCE Min1, Max1, Min2, Max2;
    // A beam butt-welded on its support's face: the support's profile
    // (mm), the face (1 a column's flange, 2 a column's web, 3 a primary
    // beam's web, 0 none), the shear of a beam on the web's other side or,
    // on a flange, the flange force M / z of a beam on the column's other
    // flange (daN); the column's own actions are the second member's.
    TProfilato ProfiloAppoggio;
    uint8_t Faccia = 0;
    float TaglioOpposto = 0;
    // Lapped purlins: the two lengths of the purlin over its support and
    // the offset of the weld lines (mm), set when nothing was copied.
    float Sovrapposizione1 = 0, Sovrapposizione2 = 0, Scostamento = 0;
    uint8_t NonCopiato = 0;
    // Lapped purlins bolted: the bolting defaults, the support's flange
    // thickness rounded (mm), the bolts' class and diameter, and the bolts
    // designed: along and across the purlin from the overlap's start (mm,
    // at most 60), their length (mm) and the two flanges' thicknesses
    // (whole mm).
    std::array<uint8_t, 4> Bullonatura{};
    uint8_t SpessoreAppoggio = 0;
    std::string ClasseBulloni;
    uint8_t DiametroBulloni = 0;
    std::vector<std::array<float, 2>> Bulloni;
    float LunghezzaBulloni = 0;
    uint8_t Spessore1 = 0, Spessore2 = 0;
    bool operator==(const TUdFCE&) const = default;
};

// One section type.
struct TUdf_Dati_DimenTipo {
    char Forma = 0;
    std::string Nome;
    float B = 0, H = 0;
    float Ang = 0;
    uint8_t NumSezComp = 0;
    float Dist = 0;
    float DistBarX = 0, DistBarZ = 0;
    float DistCenBarX = 0, DistCenBarZ = 0;
    uint8_t Mater = 0; // 0 concrete, 2 steel, 3 timber
    int32_t NumMat = 0;
    TProfilato Prof, Prof1;
    // The outline of the section as the model draws it (cm, origin at the
    // bottom-left corner of its bounding box, the member's axis through
    // the box's centre).
    vantor::TMatPointS Vertici;
};

// One plinth type.
struct TUdf_Dati_DimenTipoPlinto {
    uint8_t Tipo = 0;
    int32_t Bx = 0, By = 0, H = 0, R = 0, Ang = 0, NumMatCls = 0, NumMatAcc = 0;
};

// One member or wall at the node under work.
struct TUdf_Dati_SelezElemento_Asta {
    int32_t Num = 0;
    int32_t Nfi = 0;
    int16_t Tip = 0;
    TUdf_Dati_InvUdf Soll;
    bool AmpSoll = false;
    float Alzo = 0;
    float Roll = 0;
    float RotAsse = 0;
    bool Usata = false;
};

// One list of the node selection: entries 1 to `Num`, at most 20. Adding a
// 21st aborts the operation with the range error, never truncates.
struct TUdf_Dati_SelezElemento {
    int32_t Num = 0;
    vantor::TArrayChk<TUdf_Dati_SelezElemento_Asta, 0, MaxSelez> Elem{};
    void Aggiungi(const TUdf_Dati_SelezElemento_Asta& a);
    void Svuota() { *this = {}; }
};

// The node selection: principal beams, bracing, columns, walls, lattice members.
struct TUdf_Dati_SelezElementi {
    TUdf_Dati_SelezElemento Trv, Ctv, Pil, Par, Ttr;
};

// One member of an executed joint.
struct TUdf_Dati_DatiAste {
    int32_t Num = 0;
    uint8_t Tip = 0;
    float Alzo = 0;
    float Roll = 0;
    float RotAsse = 0;

    static constexpr std::size_t Dimensione = 317;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_DatiAste&) const = default;
};

// One executed joint.
struct TUdf_Dati_DatiUnioni {
    bool Pres = false;
    int16_t NumGruppo = 0;
    int32_t NumNodo = 0;
    vantor::TArrayChk<TUdf_Dati_DatiAste, 1, 2> Pilastri{};
    vantor::TArrayChk<TUdf_Dati_DatiAste, 1, 4> Travi{};
    vantor::TArrayChk<TUdf_Dati_DatiAste, 1, 4> Ctv{};
    float FlaHsupD = 0;
    uint8_t NumAstePri = 0;
    TEnumUnioni EnumUnione = UNI_none;
    int32_t IndUnione = 0;

    static constexpr std::size_t Dimensione = 3487;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_DatiUnioni&) const = default;
};

// The steel-member designer's record of one joint, held as its exact bytes;
// its fields are named at their offsets (lengths in mm, forces in daN and
// daN*m, strengths in daN/cm²). Every named field has a place of its own:
// `Campi` lists them with their widths, and no two overlap.
struct TDatiUdfTM {
    static constexpr std::size_t Dimensione = 55692;
    static constexpr std::size_t SottoTipo = 21, CodiceCls = 22, CodiceAcciaio1 = 25, CodiceAcciaio2 = 26,
                                 CodiceAcciaio3 = 29, CodiceArm = 31, VarianteFlangia = 44, VarianteBase = 47,
                                 TipoProfColonna = 51,
                                 TipoProfTrave = 97, DiametroBullone = 108, AltezzaPlinto = 136,
                                 LarghezzaUtile = 140, ProfonditaUtile = 144, ContornoEsterno = 220,
                                 Allargamento = 224, SpessoreFazzoletto = 236, DistanzaNodo = 296,
                                 // Profiles of members 1 and 2: width, flange, height, root radius, web.
                                 ProfiloB1 = 1056, ProfiloTf1 = 1064, ProfiloH1 = 1072, ProfiloR1 = 1080,
                                 ProfiloTw1 = 1088, ProfiloB2 = 1060, ProfiloTf2 = 1068, ProfiloH2 = 1076,
                                 ProfiloR2 = 1084, ProfiloTw2 = 1092, AlzoTrave1 = 1168, AlzoTrave2 = 1172,
                                 Malta = 1176, ClsValore1 = 1576, ClsValore2 = 1580, ArmValore = 1584,
                                 Sigma1 = 1596, Sigma2 = 1600, EntrambiLati = 1649, PresenzaControvento = 1664,
                                 Progettato = 1668, ModoRipristino = 1775,
                                 // Envelope values of member 1 (SN, M1, M2, T1, T2) and member 2 (SN, M1,
                                 // T1); single-action values of members 1 and 2 (SN, M1, T1, rounded).
                                 Inviluppo1 = 1700, Inviluppo2 = 1720, Azione1 = 1732, Azione2 = 1744,
                                 // The support's plan sizes under a base plate (mm).
                                 AppoggioB = 1756, AppoggioL = 1760, NomeProfilo1 = 1780, NomeProfilo2 = 1801,
                                 // A columns' flange splice keeps its two plates' thickness
                                 // together at `Larghezza` (variant 2 of `VarianteFlangia`).
                                 NumBulloni = 24740, Larghezza = 24748, Lunghezza = 24752, Risultato24756 = 24756,
                                 Risultato24772 = 24772, Prolungamento = 24796, Bulloni = 24804,
                                 // The signed extremes of the forces (`Estremo`): a tag, whether
                                 // members 1 and 2 have theirs, their largest values (SN, M1, M2, T1,
                                 // T2 of member 1; SN, M1, T1 of member 2) and their least values.
                                 FirmaEstremi = 2000, EstremiPresenti1 = 2004, EstremiPresenti2 = 2005,
                                 Massimi1 = 2008, Minimi1 = 2028, Massimi2 = 2048, Minimi2 = 2060,
                                 // Bracing places 1 to 4: elevation (degrees) and the largest and
                                 // least axial force (daN, tension positive) of the member there.
                                 ControventoAlzo = 2072, ControventoNmax = 2088, ControventoNmin = 2104,
                                 // The largest shear (daN, its size) of a beam on the other side of
                                 // a column's web that has a fin plate of its own there: the web
                                 // behind this joint's plate takes it too.
                                 TaglioOpposto = 2120, FineEstremi = 2124,
                                 // The bracing's sections (`ControventoProfilo`) behind a tag of their
                                 // own: per place 1 to 4 the shape code by the profile's name, the
                                 // catalogue's shape, the single-profile flag, width, height, first and
                                 // second thickness (mm) and strength (daN/cm²); what the brace's
                                 // connection came out with: bolts, their diameter, the gusset
                                 // weld's throat (mm).
                                 FirmaControventi = 2124, ControventoForma = 2128, ControventoFormaProf = 2132,
                                 ControventoSingolo = 2136, ControventoB = 2140, ControventoH = 2156,
                                 ControventoT1 = 2172, ControventoT2 = 2188, ControventoSigma = 2204,
                                 ControventoBulloni = 2220, ControventoDiametro = 2224, ControventoGola = 2228,
                                 FineControventi = 2244,
                                 // The base's anchors behind a tag of their own: their embedment
                                 // (mm, 0: not given), whether the concrete round them, which
                                 // they load, is left to check apart, their kind
                                 // (`TTipoTirafondi`), the class of a headed or bonded one's rod
                                 // (`ClassiTirafondi`, 0: 8.8) and a bonded one's bond strength
                                 // (N/mm²).
                                 FirmaTirafondi = 2244, TirafondiHef = 2248, TirafondiDaVerificare = 2252,
                                 TirafondiTipo = 2253, TirafondiClasse = 2254, TirafondiTau = 2256,
                                 FineTirafondi = 2260,
                                 // Behind a tag of their own, per bracing place 1 to 4: the
                                 // throat (mm) of the gusset's fillets on the column's face, the
                                 // gusset designed beside the column (0: not so designed).
                                 FirmaFazzoletti = 2260, FazzolettoGolaColonna = 2264, FineFazzoletti = 2280,
                                 // Behind a tag of their own, per bracing place 1 to 4: the
                                 // largest end shear of the member there (daN, its size: both
                                 // local shears' largest sizes together).
                                 FirmaTaglioControventi = 2280, ControventoTaglio = 2284,
                                 FineTaglioControventi = 2300,
                                 // A column head: the number of plates between the column and
                                 // the beam, the first beam's elevation (degrees, within
                                 // -180 to 180) and the plate's thickness (mm); behind a tag of
                                 // their own, the column's forces there (daN: its axial force's
                                 // largest and least, tension positive, its shears' largest
                                 // sizes in the web's plane and across), whether the beam
                                 // runs over the head, the column's moments' largest sizes
                                 // there (daN*m, about its strong and weak axis).
                                 // On a concrete wall (`TestaSuMuro` 1) the same places hold
                                 // the beams' reaction on it: down at `TestaNmin` (below 0), up
                                 // at `TestaNmax`, along and across the beam at `TestaT1` and
                                 // `TestaT2`, a beam ending there's moments at `TestaM1`, `TestaM2`.
                                 // On a concrete column the room for the plate on its top
                                 // (mm, across and along the beam); the column's height is
                                 // kept at `AltezzaPlinto` (cm).
                                 NumPiastreTesta = 20, AlzoTesta = 1228, SpessorePiastraTesta = 24768,
                                 LarghezzaUtileTesta = 124, ProfonditaUtileTesta = 128,
                                 FirmaTesta = 2300, TestaNmax = 2304, TestaNmin = 2308, TestaT1 = 2312,
                                 TestaT2 = 2316, TestaPassante = 2320, TestaSuMuro = 2321, TestaM1 = 2324,
                                 TestaM2 = 2328, FineTesta = 2332,
                                 // A beam's end plate on a concrete column's face: the room the
                                 // column's plan gives along the beam and across it (mm), the
                                 // beam's profile code at `TipoProfTrave`, the face's distance
                                 // from the node (cm) at `DistanzaNodo`; behind a tag of their
                                 // own, the concrete along the column beyond the beam's upper and
                                 // lower flange faces (mm, below 0 where the flange stands out of
                                 // the column).
                                 ProfonditaFaccia = 312, LarghezzaFaccia = 316, FirmaFaccia = 2332,
                                 FacciaSopra = 2336, FacciaSotto = 2340, FineFaccia = 2344,
                                 // A beam's end plate on a steel column's flange: behind a tag of
                                 // their own, the column's forces at the node, of the column below
                                 // (1) and above (2, 0 where none): the least axial force (daN,
                                 // tension positive), the largest moment sizes about the strong
                                 // and weak axis (daN*m) and shear size in the web's plane (daN);
                                 // the largest and least moment (daN*m, the beams' sign) of a beam
                                 // on the column's other flange (0 where none). What the column
                                 // came out with: its transverse stiffeners' thickness, width and
                                 // fillets' throat, its supplementary web plate's thickness, width,
                                 // length and fillets' throat (mm, 0: none).
                                 FirmaColonnaFlangia = 2344, ColonnaNmin = 2348, ColonnaM1 = 2356,
                                 ColonnaM2 = 2364, ColonnaT1 = 2372, AltraTraveMmax = 2380,
                                 AltraTraveMmin = 2384, IrrigidimentiSpessore = 2388,
                                 IrrigidimentiLarghezza = 2392, IrrigidimentiGola = 2396,
                                 PiattoAnimaSpessore = 2400, PiattoAnimaLarghezza = 2404,
                                 PiattoAnimaLunghezza = 2408, PiattoAnimaGola = 2412, FineColonnaFlangia = 2416,
                                 // Double angle cleats (08, 09): behind a tag of their own, whether
                                 // the primary beam stops at the node (1) and, at 09, what the cover
                                 // plate over the secondaries' top flanges came out with: its
                                 // thickness and length along the secondaries (mm), its bolts on
                                 // each secondary's flange and their diameter (its width, along
                                 // the primary, at `LunghezzaCoprigiunto`).
                                 FirmaSquadrette = 2416, PrincipaleInterrotta = 2420,
                                 CoprigiuntoSpessore = 2424, CoprigiuntoLunghezza = 2428,
                                 CoprigiuntoBulloni = 2432, CoprigiuntoDiametro = 2436, FineSquadrette = 2440,
                                 // An end plate on a column's web (11): the node's column ends
                                 // there (1), written with the column's forces; with them
                                 // too, beside the least axial force of the column below (1)
                                 // and above (2), its greatest (daN, tension positive).
                                 ColonnaInterrotta = 2440, ColonnaNmax = 2444, FineColonnaNmax = 2452,
                                 // A seat angle under an end plate on a column's web (24, 26):
                                 // behind a tag of its own, the angle's leg and thickness, its
                                 // length, its bolts, their line below the heel and pitch (mm).
                                 FirmaSedia = 2452, SediaLato = 2456, SediaSpessore = 2460,
                                 SediaLunghezza = 2464, SediaBulloni = 2468, SediaG = 2472,
                                 SediaPasso = 2476, FineSedia = 2480,
                                 // The counter-plate across a column's flange tips (36): behind
                                 // a tag of its own, its length along the column, its width
                                 // across the flanges, its thickness and its fillets' throat (mm).
                                 FirmaContropiastra = 2480, ContropiastraLunghezza = 2484,
                                 ContropiastraLarghezza = 2488, ContropiastraSpessore = 2492,
                                 ContropiastraGola = 2496, FineContropiastra = 2500,
                                 // The braces' gussets of an end plate on a column's web (17,
                                 // 19): behind a tag of their own, each brace's gusset along the
                                 // beam's flange and along the column's web (mm, 0: none), and
                                 // each face's horizontal share of its braces on the plate (daN),
                                 // the plate's make (`TSoluzioneFlangia`).
                                 FirmaFazzolettiFlangia = 2500, FazzolettoFlangiaLw = 2504,
                                 FazzolettoFlangiaLv = 2520, QuotaOrizzontaleFlangia = 2536,
                                 SoluzioneFlangia = 2544, FineFazzolettiFlangia = 2548,
                                 // A connecting rib (22, 32, 35): behind a tag of its own, the
                                 // face it is welded to (1 a column's flange, 2 a column's web,
                                 // 3 a primary's web), the beam's top below the primary's (mm,
                                 // signed) and the shear of a beam on the web's other face (daN).
                                 // What it came out with: its centre above the beam's axis, the
                                 // beam's end clear of the face (35; 0 beside it), its height
                                 // (mm), the beam's end from the face as `LunghezzaInnesto` less
                                 // `Risultato1004` (22, 32), the beam's notches (top length and
                                 // depth, bottom length and depth, mm).
                                 FirmaNervatura = 2548, NervaturaFaccia = 2552, NervaturaSotto = 2556,
                                 NervaturaTaglioOpposto = 2560, FineNervatura = 2564, NervaturaCentro = 976,
                                 NervaturaGioco = 984, NervaturaGioco2 = 996, NervaturaAltezza = 1008,
                                 IntaglioSopraL = 30572, IntaglioSopraH = 30576, IntaglioSottoL = 30584,
                                 IntaglioSottoH = 30588,
                                 // With a stub of the beam's profile: the beam's end from the
                                 // plate's back (plate, stub and the splice's gap, mm), less the
                                 // value at `Risultato1004` (0).
                                 LunghezzaInnesto = 1000, Risultato1004 = 1004,
                                 // Double angle cleats of a secondary beam on a primary's web (08,
                                 // 09): the kind's mark (3), the levels' difference of the two
                                 // beams at the node (mm); the secondary's top below the primary's
                                 // at `Larghezza` (mm, signed), the cleats' length at `Lunghezza`,
                                 // the beam's end clear of the primary's web at `Risultato24772`
                                 // (mm); what they came out with: the angles' leg and thickness, the
                                 // cover plate's width along the primary (0: none designed) (mm).
                                 TipoSquadrette = 46, Sfalsamento = 336, LatoSquadrette = 24784,
                                 SpessoreSquadrette = 24788, LunghezzaCoprigiunto = 24792;
    // The tag of a record that keeps the concrete beyond an end plate's
    // flanges: one written without it does not know it. Records tagged
    // `VersioneFacciaInteri` know it too, but a stub's (34) lengths at
    // `LunghezzaInnesto` and `Risultato1004` were written there as Int32,
    // not as the Single of the layout: they are read as written.
    static constexpr int32_t VersioneFaccia = 0x32434146;
    static constexpr int32_t VersioneFacciaInteri = 0x31434146;
    bool FacciaNota() const
    {
        const int32_t v = Leggi<int32_t>(FirmaFaccia);
        return v == VersioneFaccia || v == VersioneFacciaInteri;
    }
    // The beam's end from a stub's plate back less `Risultato1004` (mm).
    double LunghezzaInnestoNetta() const
    {
        if (Leggi<int32_t>(FirmaFaccia) == VersioneFacciaInteri)
            return static_cast<double>(Leggi<int32_t>(LunghezzaInnesto)) - Leggi<int32_t>(Risultato1004);
        return static_cast<double>(Leggi<float>(LunghezzaInnesto)) - Leggi<float>(Risultato1004);
    }
    // The tag of a record that keeps the forces of the column whose flange
    // takes a beam's end plate: one written without it does not know them.
    // Records tagged before the greatest axial force was kept with it
    // (0x31414C46) do not know it.
    static constexpr int32_t VersioneColonnaFlangia = 0x32414C46;
    // The tag of a cleats' record that knows whether its primary stops at
    // the node and keeps the cover plate's sizes.
    static constexpr int32_t VersioneSquadrette = 0x31515153;
    // The tags of a record that keeps its seat angle's or its counter-
    // plate's sizes: one written before has none.
    static constexpr int32_t VersioneSedia = 0x31444553, VersioneContropiastra = 0x31505443;
    // The tag of a rib's record that keeps its face and the beams' levels.
    static constexpr int32_t VersioneNervatura = 0x3156524E;
    // The tag of a record that keeps its braces' gussets on an end plate's
    // beam: one written before has none. Records tagged before the column's
    // web under the gussets was checked (0x31464646) keep the same sizes;
    // those tagged before the plate's make was kept (0x32464646, and the
    // older) have an extended plate, the only one designed then.
    static constexpr int32_t VersioneFazzolettiFlangia = 0x33464646, VersioneFazzolettiFlangiaEstesa = 0x32464646,
                             VersioneFazzolettiFlangiaSenzaAnima = 0x31464646;
    // The tag of a record that keeps a column head's column forces: one
    // written without it does not know them.
    static constexpr int32_t VersioneTesta = 0x31545354;
    // The tag of a record that keeps the signed extremes. Records written
    // before it hold one signed value per force (the largest in size) and
    // nothing here; any other value than this one reads as such a record.
    static constexpr int32_t VersioneEstremi = 0x31455846;
    // The tag of a record that keeps the bracing's sections: one written
    // before holds none, and its braces' connection cannot be designed.
    static constexpr int32_t VersioneControventi = 0x31565443;
    // The tags of a record that keeps its anchors' embedment (one written
    // before has none given), the second also their kind: one with the
    // first has headed anchors, all it asked of; the third also their rods'
    // class: one with an earlier tag has rods of class 8.8, the one it
    // designed with.
    static constexpr int32_t VersioneTirafondi = 0x31524954, VersioneTipoTirafondi = 0x32524954,
                             VersioneClasseTirafondi = 0x33524954;
    // The rods' classes by their stored code (1 to 7; 0 and any other: 8.8).
    static constexpr const char* ClassiTirafondi[] = {"8.8", "4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9"};
    // The tag of a record whose gussets may be designed beside the column.
    static constexpr int32_t VersioneFazzoletti = 0x315A5A46;
    // The tag of a record that keeps its braces' end shear: one written
    // before does not know it.
    static constexpr int32_t VersioneTaglioControventi = 0x31435654;
    // Per bracing place 1 to 4, 480 bytes apart: the distance (mm) from the
    // working point along the member's axis to its end, where its
    // connection left it (0: not designed); its end piece at the node.
    static constexpr std::size_t EstremoControvento = 29612, PassoEstremoControvento = 480;
    // Bolts 1 to MaxBulloni, each x and y from the plate's corner, before
    // the bracing's ends.
    static constexpr int MaxBulloni = (EstremoControvento - Bulloni - 8) / 8;
    vantor::TImmagineByte<Dimensione> Byte;

    struct TCampo {
        const char* Nome;
        std::size_t Posizione, Larghezza;
    };
    static const std::vector<TCampo>& Campi();

    // The designer's case: its sub-kind (2 and 5 are the base plates).
    uint8_t Caso() const { return Byte.Get<uint8_t>(SottoTipo); }
    // The cases that keep one action apart from the envelope (`Azione1`, `Azione2`).
    static bool CasoAzioneSingola(uint8_t c) { return c == 7 || (c >= 10 && c <= 19) || (c >= 23 && c <= 27); }
    void SetCaso(uint8_t c) { Byte.Set<uint8_t>(SottoTipo, c); }
    // Bracing member k (1 to 4) present.
    bool ControventoPresente(int k) const;
    void SetControventoPresente(int k, bool v);
    int32_t Fazzoletto() const { return Byte.Get<int32_t>(SpessoreFazzoletto); }
    void SetFazzoletto(int32_t mm) { Byte.Set<int32_t>(SpessoreFazzoletto, mm); }
    int32_t DistNodo() const { return Byte.Get<int32_t>(DistanzaNodo); }
    void SetDistNodo(int32_t mm) { Byte.Set<int32_t>(DistanzaNodo, mm); }
    bool Designed() const { return Byte.Get<uint8_t>(Progettato) != 0; }
    template <class T>
    T Leggi(std::size_t o) const { return Byte.Get<T>(o); }
    template <class T>
    void Scrivi(std::size_t o, T v) { Byte.Set<T>(o, v); }

    // A base plate: width and length of the plate, its extension behind
    // the node, bolt diameter, outer outline and its enlargement (mm).
    struct TPiastra {
        int32_t Larghezza = 0, Lunghezza = 0, Prolungamento = 0, Diametro = 0, Esterno = 0, Allargamento = 0;
        std::vector<std::array<float, 2>> Bulloni; // from the corner (-width/2, -length/2)
    };
    TPiastra Piastra() const;
    // Throws the range error for more bolts than the record holds.
    void SetPiastra(const TPiastra& p);

    // The forces of either sign the designers take. The envelope and
    // single-action values above keep one signed value per force, the
    // largest in size, so a column base's smaller uplift or a moment's other
    // sign would be lost: beside them every force of a member also keeps
    // its largest and least value.
    bool ConEstremi() const { return Byte.Get<int32_t>(FirmaEstremi) == VersioneEstremi; }
    // Member k (1 or 2) takes the forces G (SN, M1, M2, T1, T2; member 2
    // keeps SN, M1, T1): the extremes grow to hold them.
    void AggiungiEstremi(int k, const std::array<float, 5>& G);
    // Force i (0 SN, 1 M1, 2 M2, 3 T1, 4 T2) of member k: the largest and
    // least value, widened to hold the record's envelope and single-action
    // values (a designer window may have raised them). In a record without
    // extremes the one value stands for both signs, the safe reading: the
    // other sign was never larger in size.
    struct TEstremo {
        double Massimo = 0, Minimo = 0;
        double Grandezza() const;
    };
    TEstremo Estremo(int k, int i) const;
    // The bracing member of place k (1 to 4) with its elevation and its
    // axial force's extremes (kept only in a record with extremes).
    // V is the member's end shear (its size); NaN in a record that does
    // not keep it.
    struct TControvento {
        double Alzo = 0, Nmax = 0, Nmin = 0, V = 0;
    };
    bool ConTaglioControventi() const { return Byte.Get<int32_t>(FirmaTaglioControventi) == VersioneTaglioControventi; }
    TControvento Controvento(int k) const;
    void SetControvento(int k, const TControvento& c);
    // Tags the record as one that keeps the extremes, clearing their places
    // in a record begun without them.
    void AvviaEstremi();
    // The section of the bracing member of place k (1 to 4), kept only in a
    // record with the bracing's tag, and what its connection came out with
    // (0 bolts: not designed).
    bool ConProfiliControventi() const { return Byte.Get<int32_t>(FirmaControventi) == VersioneControventi; }
    struct TProfiloControvento {
        uint8_t Forma = 0, FormaProf = 0;
        bool Singolo = true;
        float B = 0, H = 0, T1 = 0, T2 = 0, Sigma = 0;
    };
    TProfiloControvento ControventoProfilo(int k) const;
    // Tags the record (clearing the bracing's places of a record begun
    // without them) and sets place k.
    void SetControventoProfilo(int k, const TProfiloControvento& p);
    struct TCollegamentoCtv {
        uint8_t Bulloni = 0, Diametro = 0;
        float Gola = 0;
    };
    TCollegamentoCtv ControventoCollegamento(int k) const;
    void SetControventoCollegamento(int k, const TCollegamentoCtv& c);
    // The throat of the fillets of place k's gusset on the column (0: the
    // gusset not designed beside the column, and in a record written
    // before it was kept).
    double GolaFazzolettoColonna(int k) const;
    void SetGolaFazzolettoColonna(int k, float a);
    // The seat angle under an end plate on a column's web, and the
    // counter-plate of an end plate on the web's side: false (and zeros)
    // for a record without its tag, written before they were kept or
    // without one designed; the setters tag the record, a part of 0
    // bolts or 0 length clears it.
    struct TSedia {
        float Lato = 0, Spessore = 0, Lunghezza = 0, g = 0, Passo = 0;
        int32_t Bulloni = 0;
    };
    bool Sedia(TSedia& s) const;
    void SetSedia(const TSedia& s);
    struct TContropiastra {
        float Lunghezza = 0, Larghezza = 0, Spessore = 0, Gola = 0;
    };
    bool Contropiastra(TContropiastra& c) const;
    void SetContropiastra(const TContropiastra& c);
    // The end plate under braces' gussets: extended beyond the pulled
    // flange, or flush with the beam where a gusset stands on that side.
    enum TSoluzioneFlangia : int32_t { FlangiaEstesa = 0, FlangiaRasa = 1 };
    struct TFazzolettiFlangia {
        std::array<float, 4> Lw{}, Lv{};
        std::array<float, 2> H{};
        TSoluzioneFlangia Soluzione = FlangiaEstesa;
    };
    bool FazzolettiFlangia(TFazzolettiFlangia& f) const;
    // Designed with the column's web under the gussets checked.
    bool AnimaSottoFazzolettiVerificata() const
    {
        const int32_t v = Byte.Get<int32_t>(FirmaFazzolettiFlangia);
        return v == VersioneFazzolettiFlangia || v == VersioneFazzolettiFlangiaEstesa;
    }
    void SetFazzolettiFlangia(const TFazzolettiFlangia& f);
    // The end of the bracing member of place k (1 to 4) from the working
    // point (mm).
    float EstremoCtv(int k) const;
    void SetEstremoCtv(int k, float mm);
    // The anchors' embedment (mm): asked once, 0 when not given and in a
    // record written before it was kept.
    bool ConTirafondi() const
    {
        const int32_t f = Byte.Get<int32_t>(FirmaTirafondi);
        return f == VersioneTirafondi || ConTipoTirafondi();
    }
    double ProfonditaTirafondi() const { return ConTirafondi() ? Byte.Get<float>(TirafondiHef) : 0.0; }
    void SetProfonditaTirafondi(float mm)
    {
        if (!ConTipoTirafondi()) {
            const uint8_t daVerificare = ConTirafondi() ? Byte.Get<uint8_t>(TirafondiDaVerificare) : 0;
            for (std::size_t o = TirafondiDaVerificare; o < FineTirafondi; ++o)
                Byte.Set<uint8_t>(o, 0);
            Byte.Set<uint8_t>(TirafondiDaVerificare, daVerificare);
        } else if (Byte.Get<int32_t>(FirmaTirafondi) == VersioneTipoTirafondi) {
            Byte.Set<uint8_t>(TirafondiClasse, 0);
        }
        Byte.Set<int32_t>(FirmaTirafondi, VersioneClasseTirafondi);
        Byte.Set<float>(TirafondiHef, mm);
    }
    // The anchors' kind (0 headed, 1 hooked, 2 bonded; headed in a record
    // that does not keep it) and a bonded one's characteristic bond
    // strength (N/mm², 0: none).
    uint8_t TipoTirafondi() const { return ConTipoTirafondi() ? Byte.Get<uint8_t>(TirafondiTipo) : 0; }
    double TauTirafondi() const { return ConTipoTirafondi() ? Byte.Get<float>(TirafondiTau) : 0.0; }
    // The class of a headed or bonded anchor's rod ("8.8" in a record that
    // does not keep it).
    std::string ClasseTirafondi() const
    {
        const uint8_t k = Byte.Get<int32_t>(FirmaTirafondi) == VersioneClasseTirafondi ? Byte.Get<uint8_t>(TirafondiClasse) : 0;
        return ClassiTirafondi[k < std::size(ClassiTirafondi) ? k : 0];
    }
    // False for a class not in `ClassiTirafondi`, the record left as it was.
    bool SetClasseTirafondi(const std::string& classe)
    {
        for (uint8_t k = 1; k < std::size(ClassiTirafondi); ++k)
            if (classe == ClassiTirafondi[k]) {
                SetProfonditaTirafondi(static_cast<float>(ProfonditaTirafondi()));
                Byte.Set<uint8_t>(TirafondiClasse, k);
                return true;
            }
        return false;
    }
    void SetTipoTirafondi(uint8_t tipo, float tau)
    {
        SetProfonditaTirafondi(static_cast<float>(ProfonditaTirafondi()));
        Byte.Set<uint8_t>(TirafondiTipo, tipo);
        Byte.Set<float>(TirafondiTau, tau);
    }
    // A base whose anchors' concrete is left to check: so marked, or kept
    // in a record written before the embedment was (never taken as checked).
    bool CalcestruzzoDaVerificare() const { return !ConTirafondi() || Byte.Get<uint8_t>(TirafondiDaVerificare) != 0; }
    void SetCalcestruzzoDaVerificare(bool v)
    {
        if (!ConTirafondi())
            SetProfonditaTirafondi(0);
        Byte.Set<uint8_t>(TirafondiDaVerificare, v ? 1 : 0);
    }
    bool operator==(const TDatiUdfTM&) const = default;

private:
    bool ConTipoTirafondi() const
    {
        const int32_t f = Byte.Get<int32_t>(FirmaTirafondi);
        return f == VersioneTipoTirafondi || f == VersioneClasseTirafondi;
    }
};

// The stored record of a steel-member joint.
struct TUdf_Dati_DatiUnioniUdf {
    bool Pres = false;
    TDatiUdfTM Dati;
    static constexpr std::size_t Dimensione = 1 + TDatiUdfTM::Dimensione;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_DatiUnioniUdf&) const = default;
};

// The CE designer's bolts of one joint: their count (at most 60), then 60
// entries of two int32 each, 481 bytes on disk.
struct TUdf_Dati_UdFCEout {
    static constexpr std::size_t MaxBulloni = 60;
    uint8_t NumBull = 0;
    std::array<std::array<int32_t, 2>, MaxBulloni> Bull{};
    static constexpr std::size_t Dimensione = 1 + MaxBulloni * 8;
    void Scrivi(vantor::TFlusso& s) const;
    // A count above 60 is damage (EFileDanneggiato), never cut.
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_UdFCEout&) const = default;
};

// The stored record of a CE joint: the designer's working record is held
// whole, as bytes of its own layout (155,214 of them: a shorter record is
// written padded with zeros, a longer one is refused before anything is
// written), then its bolts; 155,696 bytes on disk.
struct TUdf_Dati_DatiUnioniUce {
    static constexpr std::size_t DimensioneDati = 155214;
    bool Pres = false;
    std::vector<uint8_t> Dati;
    TUdf_Dati_UdFCEout DatiOut;
    static constexpr std::size_t Dimensione = 1 + DimensioneDati + TUdf_Dati_UdFCEout::Dimensione;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TUdf_Dati_DatiUnioniUce&) const = default;
};

// The stored record of a timber joint: the designer's working records whole.
struct TUdf_Dati_DatiUnioniUfl {
    bool Pres = false;
    std::vector<uint8_t> Dati;
};

// A joint to design at a node: its kind, the slot it takes and the
// members of its roles (positions in the node selection's lists, 0 none).
struct TCasoUnione {
    int32_t NumElem = 0, NumElemSorg = 0, Direzione = 0;
    TEnumUnioni TipoUnione = UNI_none;
    int32_t AstaPri1 = 0, AstaPri2 = 0, AstaSec1 = 0, AstaSec2 = 0;
    int32_t TraCtv1 = 0, TraCtv2 = 0, TraCtv3 = 0, TraCtv4 = 0;
    bool CalcoloCompletoRipristino = false;
};

// What the designer made of the last case: every check with its demand and
// resistance in the designer's units (N, N·mm, N/mm), and, for a joint it
// could not design, the reason in Italian. A joint is "verificato" only when
// the designer says so of all of it; one it never reached has no checks and
// a reason.
struct TVoceVerificaUnione {
    std::string Nome;
    double Sollecitazione = 0, Resistenza = 0;
    bool Soddisfatta = false;
};
struct TEsitoUnione {
    bool Verificato = false;
    std::string Motivo;
    // Set when the forces were read from a record of one value per force
    // (stored before each sign was kept): the joint is to be calculated
    // again from the model's forces.
    std::string Avviso;
    std::vector<TVoceVerificaUnione> Verifiche;
    // A joint designed and registered of which a part was left undesigned:
    // what was checked and what was not. Such a joint is never "verificato".
    std::string VerificaParziale;
    // "verificato", "verificato in parte: " and what was and was not
    // designed, or "non verificato: " and the reason.
    std::string Testo() const;
    // Its plates, bolts and welds as its designers gave them (filled when
    // a stored joint is designed again for them: `PartiUnione`).
    progettisti::TPartiUnione Parti;
};

// The steel of a joint's parts in a seismic assessment when it is an
// existing steel from tests (its mean yield strength fym stored): the
// tests' mean over the confidence factor, fym/FC, as the members take it,
// but never above the yield strength entered: every check of a joint is of
// a brittle mechanism (bearing, net section, welds) and reads the ultimate
// strength, which the tests do not give, so fu is the grade's that this fy
// reaches (`FuAcciaio`, as the steel-member joints read it), never above
// the one entered; the joints' own partial factors (γM0, γM2) stay, and
// a joint designed keeps its bolts' class strengths (a stored joint checked
// at the assessment's steps takes them over FC: `VerificaUnioneTMPasso`). `fy`, `fu` in N/mm² as the material gives them;
// changed only for such a steel (true).
bool AcciaioUnioneEsistente(const nubrel::TInputMovra& m, int32_t NumMater, float& fy, float& fu);
// The confidence factor the bolts of an existing joint take in a seismic
// assessment: the model keeps tests for the structural steel, none for the
// bolts, so the bolts take the FC of the knowledge level reached for the
// joint's existing steel `NumMater` (its details and materials are part of
// that level), their class's fub and fyb standing for the mean; 1 for a
// steel that is not an existing one from tests, or a model not assessed.
double FCBulloniUnione(const nubrel::TInputMovra& m, int32_t NumMater);
// The concrete under a joint's plate or round its anchors in a seismic
// assessment when it is an existing concrete from tests: fck (daN/cm²)
// becomes the tests' mean compressive strength over FC, as the members take
// it; the joints' checks of the concrete are of brittle mechanisms and keep
// their γc and αcc. Changed only for such a concrete (true).
bool CalcestruzzoUnioneEsistente(const nubrel::TInputMovra& m, int32_t NumMater, float& fck);
// fck (daN/cm²) of concrete n as a joint on it reads it: the one entered,
// or the existing concrete's as above.
float FckUnione(const nubrel::TInputMovra& m, int32_t NumMater);

// The design code of the model the joints are of (NTC 2018 without a
// model): the one the designers take their partial factors from. Each of
// the module's roads into the designers sets it for its scope
// (`progettisti::TNormaUnioni`).
class TUdf_Dati;
vantor::TNormativa NormaModelloUnioni(const TUdf_Dati& d);

// The CE designer's working record (155,214 bytes) with what the module
// fills itself at its places: the plan angle at byte 60060, the length L at
// 60104, the overlap plate's outline at 60108 and the non-drillable zone at
// 60437 (point count, then four points x, y), the rest zero.
std::vector<uint8_t> RecordUce(const TUdFCE& Uce);
// The module's part of a stored CE record read back (what `RecordUce`
// wrote); a record shorter than the designer's is damage.
TUdFCE LeggiRecordUce(const std::vector<uint8_t>& Dati);

class TUdf_Dati {
public:
    TUdf_Dati() = default;
    TUdf_Dati(std::filesystem::path pathExe, std::filesystem::path nomeFileTmp, nubrel::TInputMovra* inputMovra,
              corlin::TDatiCalcoloSEF* datiCalcolo, corlin::TPreparaDatiInviluppo* datiInviluppo);
    ~TUdf_Dati();
    TUdf_Dati(const TUdf_Dati&) = delete;
    TUdf_Dati& operator=(const TUdf_Dati&) = delete;

    std::filesystem::path PathExe;
    std::filesystem::path NomeFileTmp;
    nubrel::TInputMovra* InputMovra = nullptr;
    corlin::TDatiCalcoloSEF* DatiCalcolo = nullptr;
    corlin::TPreparaDatiInviluppo* DatiInviluppo = nullptr;
    // The limit state whose envelope the members' end forces are read from:
    // the ultimate one of a design, a step's limit state in an assessment.
    uint8_t TipoInviluppo = 0;
    int32_t NumElemCorr = 0;
    int32_t NumElemSorg = 0;
    int32_t NumGruppoUnione = -1;
    int32_t NumPiani = 0;
    int32_t NumNodi = 0;
    std::vector<TUdf_Dati_Nodo> Nodi{1};
    int32_t NumAste = 0;
    std::vector<TUdf_Dati_Asta> Aste{1};
    std::vector<TUdf_Dati_DimenTipo> Tipi{1};
    std::vector<TUdf_Dati_DimenTipoPlinto> TipiPlinti{1};
    TUdf_Dati_SelezElementi Selez;
    std::vector<TUdf_Dati_DatiUnioni> Unioni;
    std::vector<TUdf_Dati_DatiUnioniUdf> UnioniUdf;
    std::vector<TUdf_Dati_DatiUnioniUce> UnioniUce;
    std::vector<TUdf_Dati_DatiUnioniUfl> UnioniUfl;
    std::vector<int32_t> VetIndNo, VetIndTr, VetIndUdf;
    // The rotation from global axes to the plane of the frame a lattice
    // girder is handed over in (rows: the plane's axes in global ones).
    vantor::Libreriag::TMatRot MatRot{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    bool FlagModifiche = false;

    // Checked access: an index outside the array aborts the operation.
    TUdf_Dati_Nodo& Nodo(long long i);
    const TUdf_Dati_Nodo& Nodo(long long i) const;
    TUdf_Dati_Asta& Asta(long long i);
    const TUdf_Dati_Asta& Asta(long long i) const;
    const TUdf_Dati_DimenTipo& Tipo(long long i) const;
    TUdf_Dati_DatiUnioni& Unione(long long i);
    const TUdf_Dati_DatiUnioni& Unione(long long i) const;

    // The choice windows; none set: nothing is shown and nothing calculated.
    IFinestreScelta* Finestre = nullptr;
    // The joint routines of the kinds, set by the designers' driver: true
    // when the joint came out designed and registered. None set: no kind
    // can be designed.
    std::function<bool(TUdf_Dati&, const TCasoUnione&)> RoutineUnione;
    // Designs a new joint of the case's kind at its node; false when no
    // routine designs it. A member position above 20 or a slot above 12 is
    // a range error.
    bool CalcolaCaso(const TCasoUnione& Caso);

    // Recognition of the joint kind possible at a node whose members
    // `Selez` holds, and the marking of every node (UDF_unioni3dVar_Riconoscimento.cpp).
    void IdentificaTipoUnionePossibile(int32_t NumElem, bool FlagSceltaManuale, bool FlagCalcolaCaso,
                                       bool CalcoloCompletoRipristino, TEnumUnioni& TipoUnione);
    void MarcaNodoConUnioniPossibili(int32_t NumNodo);
    void MarcaNodiConUnioniPossibili();
    // The position in `Selez.Ttr` of the lattice top chord under the purlin
    // at NumArc of `Selez.Trv` (0: the first purlin), 0 when none.
    int32_t CercaAstaBrigliaSuperiore(int32_t NumArc) const;
    // An added node moved along its member; its joint designed again of the
    // same kind, or, where that cannot be done, node and joint left as they
    // were and the user told.
    void Sposta_Nodo(int32_t NumNodo, bool CalcolaCompletoRipristino);
    // How far the member of AstaSog must be cut back against the section of
    // AstaApp at Nodo (FlagAccorciaApp), or how far AstaApp's section reaches
    // sideways along AstaSog (cm); 0 where the outline crosses nothing.
    float CalcolaConcioTrave(int32_t Nodo, const TUdf_Dati_SelezElemento_Asta& AstaApp,
                             const TUdf_Dati_SelezElemento_Asta& AstaSog, bool FlagAccorciaApp) const;

    // Forces and materials as the designers take them (UDF_unioni3dVar_Decodifica.cpp):
    // daN and daN*m in the designers' axes.
    static TUdf_Dati_SollGen ConverteSollecitazioni(const TUdf_Dati_SollUdf& Soll);
    TUdf_Dati_SollGen ConverteSollecitazioniOLD(const TUdf_Dati_SelezElemento_Asta& Asta,
                                                const TUdf_Dati_SollUdf& Soll) const;
    // The steel designer's codes: structural steel by grade name (3 for a
    // name it does not know), reinforcing steel of material NumMat, concrete
    // class of material NumMat by its cube strength.
    static int32_t CodiceAcciaioCarp(const std::string& Nome);
    static int32_t CodiceAcciaioArm(const std::string& Nome);
    static int32_t CodiceCls(int32_t Rck);
    int32_t DecodificaTipoAcciaioArm_UTM_Old(int32_t NumMat) const;
    int32_t DecodificaTipoCls_UTM_Old(int32_t NumMat) const;

    // The steel-member designer's working record, the flag of its last
    // calculation, and its window, which answers whether the designer is to
    // calculate the record again: none set, nothing is shown and the
    // automatic calculation's outcome stands.
    TDatiUdfTM DatiTM;
    bool UTM_CalcoloVerificaEseguito = false;
    // The outcome of the last case designed or reopened.
    TEsitoUnione EsitoCaso;
    std::function<bool(TDatiUdfTM&)> FinestraProgettistaTM;

    // Designer input and activation (UDF_unioni3dVar_Attivazione.cpp).
    static float ConvertiAlzoSezione(float Alzo);
    static uint8_t Carica_Dati_ProfType(uint8_t Forma);
    // The design strength (daN/cm²) of structural steel n (1 to 10): its
    // yield strength, an existing steel's in an assessment as
    // `AcciaioUnioneEsistente` gives it; 0 without a model.
    float LeggeSigmaAcciaioCarp(int32_t NumMatAccCarp) const;
    // Profile and strength of the member at a selection entry into member
    // k (1 or 2) of the designer record, then its forces (IndSoll 0: none).
    void LeggeDatiProfilato_Old(int32_t IndAstaUTM, int32_t IndAstaTrov, const TUdf_Dati_SelezElemento_Asta& Asta);
    // The section of the bracing member of section type `Tipo` (its profile
    // `Prof`) into bracing place `NumCtv` of the designer record.
    void LeggeDatiProfilatoControvento_OLD(uint8_t NumCtv, int32_t Tipo, const TProfilato& Prof);
    void DatiOld_AssegnaDatiAsta(int32_t IndAsta, int32_t IndSoll, int32_t NumElemTrov,
                                 const TUdf_Dati_SelezElemento_Asta& Asta);
    void DatiOld_AssegnaSollecitazioni(int32_t IndSoll, int32_t NumAzione, const TUdf_Dati_SelezElemento_Asta& Asta,
                                       const TUdf_Dati_SollUdf& soll);
    // The four sets of forces of a member's envelope into force block
    // IndSoll (the forces of `DatiOld_AssegnaDatiAsta`); a joint that takes
    // two beams on one plate gives the second beam's here too.
    void DatiOld_AssegnaSollecitazioniAsta(int32_t IndSoll, const TUdf_Dati_SelezElemento_Asta& Asta);
    void DatiOld_AssegnaDatiAstaCtv(int32_t NumNodo, uint8_t Direzione, uint8_t NumCtv, uint8_t NumAstaCtv);
    int32_t AssegnaGruppo(int32_t NumUniSorg);
    static void VettUnioni_AzzeraDatiAsta(TUdf_Dati_DatiAste* DatiAste, std::size_t n);
    void VettUnioni_AzzeraDatiAste(int32_t IndUni);
    void VettUnioni_AssegnaDatiAsta(int32_t IndAsta, const TUdf_Dati_SelezElemento_Asta& Asta, TUdf_Dati_DatiAste* VetAste,
                                    std::size_t n) const;
    void VettUnioni_AttivaUnione(TEnumUnioni NomeUnione, bool FlagNuovo, int32_t NumElem, int32_t Direzione,
                                 int32_t NumUniSorg, int32_t FondiAstaPri1, int32_t FondiAstaPri2,
                                 const std::vector<int32_t>& ElencoPilastri, const std::vector<int32_t>& ElencoTravi,
                                 const std::vector<int32_t>& ElencoTraviCont);
    void AssegnaDatiUnioni(bool FlagNuovo, TEnumUnioni TipoUdf, int32_t IndUnione);
    // The plinth type of the model's node under a joint node, 0 without one.
    int32_t TipoPlintoNodo(int32_t NumNodo) const;
    // The joint node stands for a node of the model (storey, number 1..):
    // not so a node this model adds splitting a member (no global number;
    // a column's keeps its lower end's line), nor one on line 0, which the
    // model's numbering, from 1, does not hold. Such a node has no
    // restraint, plinth or floor corner of the model's.
    bool SeNodoDelModello(int32_t NumNodo) const;
    // The restraint word of the model's node, 0 for a node not the model's.
    uint16_t VincoliNodo(int32_t NumNodo) const;

    // Nothing of the joint model is kept between openings.
    void SalvaArchivio() {}

    // Appends a node or a member and returns its number; the counts follow.
    int32_t AggiungiNodo(const TUdf_Dati_Nodo& n);
    int32_t AggiungiAsta(const TUdf_Dati_Asta& a);

    // The registry.
    int32_t AggiungiUnione();
    int32_t AggiungiUnioneUDF();
    int32_t AggiungiUnioneUce();
    int32_t AggiungiUnioneUfl();
    void CancellaUnione(int32_t Nodo, int16_t& IndUnione);
    void CancellaUnioneNodo(int32_t NumNodo, bool CancellaAncheUnione0);
    void AzzeraUnioneNodo(int32_t NumNodo);
    void AzzeraUnioneAsta(int32_t Numasta);
    void AzzeraVettoriUnioni();
    void AzzeraVettori();
    int32_t PrimaUnione(int32_t Nodo) const;
    bool SeNodoConUnione(int32_t Nodo) const;
    static bool ConfrontaUnione(TEnumUnioni UnioneCaso, const std::vector<TEnumUnioni>& Caso);
    static std::string TrasformaNumeroInStringPerSort(int32_t Numero, char Carattere, uint8_t NumCaratteri);

    // Member end pieces, cuts, notches and tapers at one node.
    void ImportaConcioEstremiAsta(int32_t NumAsta, int32_t NodoEstr);
    void AssegnaConcio(int32_t NumAsta, int32_t NumNodo, float Concio);
    void ModificaConcio(int32_t NumAsta, int32_t NumNodo, float Concio);
    void CancellaConcio(int32_t NumAsta, int32_t NumNodo, bool ForzaIlConcioAZero);
    void AssegnaTaglioV(int32_t NumAsta, int32_t NumNodo, float Taglio, bool FlagCambiaSegno);
    void AssegnaTaglioO(int32_t NumAsta, int32_t NumNodo, float Taglio, bool FlagCambiaSegno);
    void AssegnaSagomazione(int32_t NumAsta, int32_t NumNodo, float SagSb, float SagSh, float SagIb, float SagIh);
    void AssegnaRastremazione(int32_t NumAsta, int32_t NumNodo, float BRastre, float LRastrem_Sup,
                              float LRastrem_Inf);
    void CancellaDeformazioneAste(int32_t NumAsta, int32_t NumNodo);
    void CalcolaConcioPilastro(int32_t Nodo);
    void CalcolaConciAsteNodo(int32_t NumTrave, float DistNodo, float Hs, float Angolo, float& ConcioPilastro,
                              float& ConcioTrave) const;
    float SfasamentoEstremoAsta(int32_t NumAsta, int32_t NumNodo) const;

    // The rebuild from the building model (UDF_unioni3dVar_Importa.cpp):
    // section and plinth types, nodes, members with their end pieces,
    // angles and force envelopes, then the clean-up and alignment.
    void LeggeArchivio(bool FlagLeggeArchivio);
    void ImportaSezioni();
    void ImportaNodi();
    void ImportaAste();
    // The member's envelope at a node: its own NiSoll and NfSoll with
    // FlagForzaSollecitazioni, else Asta.Soll at `Nodo`.
    void CaricaSollecitazioniAsta(int32_t Nodo, TUdf_Dati_SelezElemento_Asta& Asta, bool FlagForzaSollecitazioni,
                                  bool FlagCompletoRipristino);
    // The envelope of limit state `Tipo` from `Inviluppo` at node n of member
    // a, times 1.3 with `Ampl` (zero without an envelope or a solver element).
    TUdf_Dati_InvUdf InviluppoAstaNodo(const TUdf_Dati_Asta& a, int32_t n, bool Ampl,
                                       corlin::TPreparaDatiInviluppo* Inviluppo, uint8_t Tipo) const;

    // The admission test of a joint kind for the members the roles name in
    // the node selection (UDF_unioni3dVar_Ammissione.cpp): the kind when
    // admitted, else UNI_none; the list form appends the admitted kind.
    TEnumUnioni AssegnaCasoSeAmmissibile(TEnumUnioni Caso, int32_t NumElemCorr, uint8_t AstaPri1, uint8_t AstaPri2,
                                         uint8_t AstaSec1, uint8_t AstaSec2, uint8_t AstaSec1Ctv1,
                                         uint8_t AstaSec1Ctv2, uint8_t AstaSec2Ctv1, uint8_t AstaSec2Ctv2) const;
    void AggiungiCasoSeAmmissibile(TUdf_Dati_ElencoUnioniAmmissibili& VetUni, TEnumUnioni Caso, int32_t NumElemCorr,
                                   uint8_t AstaPri1, uint8_t AstaPri2, uint8_t AstaSec1, uint8_t AstaSec2,
                                   uint8_t AstaSec1Ctv1, uint8_t AstaSec1Ctv2, uint8_t AstaSec2Ctv1,
                                   uint8_t AstaSec2Ctv2) const;
    static std::string DescrizioneUnione(TEnumUnioni Caso);
    std::string DescrizioneUnione(int32_t IndUnione) const;

    // Node selection and member roles (UDF_unioni3dVar_Selezione.cpp).
    bool SeTravePrincipale(int32_t NumAsta) const;
    bool SeTraveControvento(int32_t NumAsta) const;
    bool SeTraveTR(int32_t NumAsta) const;
    void CercAsteNodo(int32_t Nodo, TUdf_Dati_SelezElementi& Sel) const;
    // The node's members into `Selez` with their envelopes at the node.
    void CercAsteNodo_ElaboraSollecitazioni(int32_t Nodo, bool FlagCompletoRipristino);
    // What CercAsteNodo_ElaboraSollecitazioni(Nodo, true) leaves in `Selez`,
    // into `Sel`, the envelopes read from `Inviluppo` at limit state `Tipo`:
    // the joint model only read, so that one model serves the nodes of
    // several threads, each with its own envelope.
    void SollecitazioniNodo(int32_t Nodo, TUdf_Dati_SelezElementi& Sel, corlin::TPreparaDatiInviluppo* Inviluppo,
                            uint8_t Tipo) const;
    TUdf_Dati_SelezElemento_Asta CopiaDatiAsta(int32_t NumNodo, int32_t NumAsta, bool ElemTrave) const;
    // Lattice girders' points (UDF_unioni3dVar_Travature.cpp), cm: a point
    // turned from global axes into the frame's plane by MatRot and back,
    // about the origin; a node's point; a member's ends, its nodes moved
    // by its end offsets, the vertical ones less its offset SpoZ.
    void ConvGloLoc(float& xi, float& yi, float& zi) const;
    void ConvLocGlo(float& xi, float& yi, float& zi) const;
    void CoordinateNodo(int32_t IndNodo, float& xi, float& yi, float& zi) const;
    void CoordinateAsta(int32_t IndAsta, float& xi, float& yi, float& zi, float& xf, float& yf, float& zf) const;
    void CalcolaAngoliAsta(bool FlagElemParete, int32_t NodoI, const vantor::TPoint3DS& NodoIn,
                           TUdf_Dati_SelezElemento_Asta& Asta) const;
    float CalcolaAngoloPilastro(int32_t NumPil) const;
    static float DiffAngoli(float roll1, float roll2);
    static bool SeRollUguale(float roll1, float roll2, float Toll);
    static bool SeRollOpposto(float roll1, float roll2, float Toll);
    static bool SeRollOrtho(float roll1, float roll2, float Toll);
    static bool SeStessaRettaRoll(float roll1, float roll2, float Toll);
    static bool SeStessaRetta(float roll1, float Alzo1, float roll2, float Alzo2);
    static bool SeStessaRetta(const TUdf_Dati_SelezElemento_Asta& a1, const TUdf_Dati_SelezElemento_Asta& a2);
    static bool SeRettaOpposta(float roll1, float Alzo1, float roll2, float Alzo2);
    static bool SeRettaOpposta(const TUdf_Dati_SelezElemento_Asta& a1, const TUdf_Dati_SelezElemento_Asta& a2);
    static bool SeRettaOrtho(float roll1, float Alzo1, float RotAsse1, float roll2, float Alzo2, float RotAsse2);
    static bool SeRettaOrtho(const TUdf_Dati_SelezElemento_Asta& pri, const TUdf_Dati_SelezElemento_Asta& sec);
    bool SeRettaOrtho(int NumAstaPri, int NumAstaSec) const;
    uint8_t CercaAstaAllineata(float Ang, float Toll) const;
    uint8_t CercaAstaPiuAllineata(float Ang, float Toll);
    bool Identifica_Travi_Su_Pilastro(float RollP, uint8_t& AstaAla1, uint8_t& AstaAla2, uint8_t& AstaAni1,
                                      uint8_t& AstaAni2, float Toll);
    static void IdentificaControventi(uint8_t TravPri1, const TUdf_Dati_SelezElemento& Trv,
                                      const TUdf_Dati_SelezElemento& Ctv, std::array<uint8_t, 5>& TraContIdPri);

    // Clean-up, splits and node editing (UDF_unioni3dVar_Pulizia.cpp).
    static bool StessoNodo(int32_t Nodoi_Num_NodoSef, uint8_t Nodoi_TipoIndiceSef, uint8_t Nodoi_TipoIndiceSef2,
                           int32_t Nodoj_Num_NodoSef, uint8_t Nodoj_TipoIndiceSef, uint8_t Nodoj_TipoIndiceSef2);
    static bool StessoNodo(const TUdf_Dati_Nodo& Nodoi, const TUdf_Dati_Nodo& Nodoj);
    void EliminaPilastriAltezzaZero();
    void EliminaNodiCoincidenti();
    void CreaNuoviNodiSeNecessario();
    void SpezzaAsta(int32_t Asta, float Dist);
    void CancellaAstaAggiunta(int32_t NumAsta, int32_t NumAstaOrig);
    void CancellaNodoAggiunto(int32_t NumNodo);
    int32_t CercaAstaOriginale(int32_t NumAsta) const;
    void AllineaPilastri();
    std::string CreaElencoNodiDaGruppo(int32_t NumGruppo) const;
    // The tools on the geometry: a node added on a member at a distance the
    // user types ("Distanza errata" for one outside the member), the beams'
    // vertical shifts and the bracing ends that follow them, and whether a
    // beam may be lowered without disturbing an executed joint.
    void Aggiungi_Nodo(int32_t NumAsta);
    void AllineaTravi();
    void AllineaControventiNodo(int32_t NumNodo);
    void SpostaNodoControventi(int32_t NumNodo);
    void Sposta_Nodo_con_solo_controventi();
    bool PossibileAbbassareAsta(int32_t NumAsta);

    // Gusset thickness (mm) of a steel joint at a node holding a bracing
    // member, and the largest along the line of bracing members leaving a
    // node (UDF_unioni3dVar_Fazzoletti.cpp).
    float CercaSpessoreFazzolettoAsta(int32_t NumAsta, int32_t NumNodo, int32_t Direzione) const;
    float CercaSpessoreFazzolettoNodiCollegati(int32_t NumAsta, int32_t NumNodo, int32_t Direzione,
                                               std::vector<bool>& VettNodiValutati, int32_t& Contatore) const;

    // Whether a column has zero height: the building model says so when
    // the joint model has one, else its two nodes are at one height.
    bool PilastroAltezzaZero(int32_t NumAsta) const;

    // The usable base plate on a concrete support (UDF_unioni3dVar_Piastra.cpp):
    // half sizes Dx, Dy (mm) of the largest plate centred on the node in the
    // supported member's frame, the support's depth H and its materials.
    bool CalcolaAreaUtileBaseCA(bool FlagIncastraPilastro, int32_t NumAstaTrov, int32_t NumNodo, int32_t TipPli,
                                float& Dx, float& Dy, float& H, int32_t& NumMatCls, int32_t& NumMatAcc);
    // The plan geometry of the last search.
    TSpazioUtile Spazio;

    // The overlap plate of a purlin on its supporting member and the strip
    // of the support's flange where no bolt may be drilled.
    void Calcola_Fazzoletto_e_ZonaNonForabile(int32_t NumNodo, const TUdf_Dati_SelezElemento_Asta& AstaCor,
                                              const TUdf_Dati_SelezElemento_Asta& AstaApp, TUdFCE& Uce) const;
    TUdFCE Uce;
    // The CE designer's hand-over: the section's name ("Tipologia n"),
    // the elevation and the plan angle at which the section of `Corr`
    // meets `App` in line (degrees in (-90, 90); the plan lines' angle as
    // `vantor::angoloRette3D` gives it, 0 to 90: the deviation of two
    // members nearly in line, halved for the plan cut), the working
    // record's defaults for a kind (`Alzo` the kind's three geometry
    // values, which a stored joint of `NumElemSorg` must match to be
    // copied: `NumUniSorg` its index, -1 and the message "Copia non
    // possibile. Sarà eseguito il calcolo" when none does), a steel and
    // the actions of an envelope as the designer takes them.
    static std::string GeneraNomeSezioneCE(int32_t NumTip);
    float GeneraAlzoSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr, const TUdf_Dati_SelezElemento_Asta& App) const;
    float GeneraRollSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr, const TUdf_Dati_SelezElemento_Asta& App) const;
    // The same for a member square to the one it meets (its web): the
    // elevation less or plus App's axis rotation, the plan lines' angle
    // whole (both in (-90, 90)); and a beam against a column, the column's
    // axis less 90 against the beam's plan direction, in (-45, 45].
    float GeneraAlzoOrtogonaleSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr,
                                        const TUdf_Dati_SelezElemento_Asta& App) const;
    float GeneraRollOrtogonaleSezioneCE(const TUdf_Dati_SelezElemento_Asta& Corr,
                                        const TUdf_Dati_SelezElemento_Asta& App) const;
    static float GeneraRollConPilastroSezioneCE(const TUdf_Dati_SelezElemento_Asta& Pilastro,
                                                const TUdf_Dati_SelezElemento_Asta& Trave);
    void AssegnaDatiDefault(TEnumUnioni TipoUnione, int32_t NumElemSorg, const TUdf_Dati_SelezElemento_Asta& Asta,
                            const std::array<float, 3>& Alzo, int32_t& NumUniSorg);
    TAcciaioCE Converti_Materiale_In_TAcciaio(int32_t NumMater) const;
    TAzioniCE Converti_Sollecitazioni_In_UCE_TAzioniEsterne(const std::string& Nome, const TUdf_Dati_SollUdf& Soll,
                                                           bool SezioneRibaltata, bool AmplSoll) const;

    // What the building model gives each member's ends, kept at import so
    // that an end is restored by the model's rule without asking the model
    // again: the signed rigid lengths at the start and end (cm), the end
    // codes and, for an isolator column, the isolator's height (cm).
    struct TEstremiModello {
        float Ls = 0, Le = 0;
        uint8_t CodiceIn = 0, CodiceFi = 0;
        float AltezzaIsolatore = 0;
    };
    std::vector<TEstremiModello> EstremiModello{1};

private:
    void EliminaAsta(int32_t NumAsta);
    void EliminaNodo(int32_t NumNodo);
    template <class F>
    void PerEstremo(int32_t NumAsta, int32_t NumNodo, F f);
};

} // namespace udf
