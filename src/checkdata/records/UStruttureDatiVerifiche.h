#pragma once
// Check records of the building's elements and the result files that hold
// them: beam spans, columns, walls, structural nodes, beam lines and column
// tables, with their material blocks and outcome rules.
//
// Every family keeps its records in one random-access working file beside the
// project's other working files: a table of 10,001 64-bit slots (slot 0 the
// record count, slot k+1 the offset of record k, 0 = never written) followed
// by the records, each written field by field. A record is appended on its
// first write and rewritten in place afterwards, so a rewrite must never make
// it longer; that is refused with an error rather than let it spill over the
// next record. The records that may grow (a column given its foot's data, a
// span given the check sections of its bars) move instead: into a place
// other grown records left since the file was opened, or to the file's end.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/quarnet/Delmor_variabili.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/quarnet/Qorva_tipi.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

// ---------------------------------------------------------------------------
// Working base name of the open project (the archive manager's NomeFileTmp):
// every result file is this path followed by its family's suffix. A new
// base closes the families left open on the old one.
void ImpostaNomeFileTmp(const std::filesystem::path& base);
const std::filesystem::path& NomeFileTmp();
std::filesystem::path NomeFileLavoro(const std::string& suffisso);

// ---------------------------------------------------------------------------
// Enumerations shared by the records (one byte each on disk).
enum TEsitoVerifica : uint8_t { EV_None = 0, EV_OK = 1, EV_OKNOGRAF = 2, EV_KO = 3 };
enum TNatPil : uint8_t { NP_None = 0, NP_PilCa, NP_PilM, NP_PilCaSu, NP_PilMSu, NP_TraOrt, NP_ParOrt };
enum TAndaturaCampata : uint8_t { TC_None = 0, TC_Lineare, TC_Spezzata };
enum TTipoElementoPGA : uint8_t { TEPGA_Non_Elaborato = 0, TEPGA_Fragile, TEPGA_Duttile };

// Material codes of the check records.
constexpr uint8_t MatCA = 0, MatAcciaio = 2, MatLegno = 3, MatMuratura = 4;

// A Boolean stored as one byte: any non-zero byte reads as true.
#pragma pack(push, 1)
struct TBool {
    uint8_t v = 0;
    TBool() = default;
    TBool(bool b) : v(b ? 1 : 0) {}
    operator bool() const { return v != 0; }
};

// Capacity PGA values of an element, one per failure family; a value not
// found is the largest double.
struct TPGALamda {
    double VetPga[6] = {};

    static constexpr double SogliaTrovata = 100000.0;
    void Azzera();
    double Pga() const;
    bool Trovata() const;
    bool Trovata(uint8_t indice) const;
    std::string AsString() const;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
};
#pragma pack(pop)
static_assert(sizeof(TPGALamda) == 48);

// Lowers the stored values selected by the bits of `maschera` to X when X is
// smaller; `pgaAncoratiSpettro`, when given (intervention kinds 1 and 2 of the
// PGA calculation), converts X first. True when a value was lowered.
struct TConversionePGA {
    int TipoIntervento = 0;
    double (*PgaAncoratiSpettro)(double x, uint8_t tipoVerifica, void* ctx) = nullptr;
    void* Contesto = nullptr;
};
bool AggiornaPGALamda(const TConversionePGA& pga, uint8_t tipoVerifica, uint8_t maschera, double x, TPGALamda& lamda);

std::string DescrizioneStatoTensionale(vantor::TNormativa codice);

// ---------------------------------------------------------------------------
// A view on a block of N bytes inside a record image, with typed access at
// offsets checked against the block's size.
template <std::size_t N>
class TVista {
public:
    static constexpr std::size_t Dimensione = N;
    explicit TVista(const uint8_t* p) : p_(const_cast<uint8_t*>(p)) {}
    template <class T>
    T Get(std::size_t off) const
    {
        Controlla(off, sizeof(T));
        T v;
        std::memcpy(&v, p_ + off, sizeof v);
        return v;
    }
    template <class T>
    void Set(std::size_t off, T v) const
    {
        Controlla(off, sizeof(T));
        std::memcpy(p_ + off, &v, sizeof v);
    }
    uint8_t B(std::size_t off) const { return Get<uint8_t>(off); }
    bool Bool(std::size_t off) const { return Get<uint8_t>(off) != 0; }
    void SetB(std::size_t off, uint8_t v) const { Set<uint8_t>(off, v); }
    void SetBool(std::size_t off, bool v) const { Set<uint8_t>(off, v ? 1 : 0); }
    void Azzera() const { std::memset(p_, 0, N); }
    template <std::size_t M>
    TVista<M> Sotto(std::size_t off) const
    {
        Controlla(off, M);
        return TVista<M>(p_ + off);
    }
    uint8_t* data() const { return p_; }

private:
    static void Controlla(std::size_t off, std::size_t n)
    {
        if (off > N || n > N - off)
            throw vantor::ERangeError("offset " + std::to_string(off) + " in un blocco di " + std::to_string(N) + " byte");
    }
    uint8_t* p_;
};

// Serviceability ratio (resistance over demand): passes unless it is below 1
// at two decimals.
bool RapportoSleSuperato(float rapporto);

// FRP shear check of a member (39 bytes).
struct TAstaTaglio_Frp : TVista<39> {
    using TVista::TVista;
    static constexpr std::size_t Eseguita = 0, EstremoRif = 1, VrdfY = 5, VrdffY = 9, ffedY = 13, csY = 17,
                                 VrdfZ = 21, VrdffZ = 25, ffedZ = 29, csZ = 33, codeY = 37, codeZ = 38;
    bool EsitoVerifiche() const;
};
// Steel-strap (jacketing) shear check of a member (55 bytes).
struct TAstaTaglio_Cam : TVista<55> {
    using TVista::TVista;
    static constexpr std::size_t Eseguita = 0, EstremoRif = 1, VrdSw_Y = 5, DVrdn_Y = 9, Vrdc_Y = 13, VrY = 17,
                                 cotQ_Y = 21, CS_Y = 25, VrdSw_Z = 29, DVrdn_Z = 33, Vrdc_Z = 37, VrZ = 41,
                                 cotQ_Z = 45, CS_Z = 49, codeY = 53, codeZ = 54;
    bool EsitoVerifiche() const;
};
// Ductility check (56 bytes): run flag at byte 0, outcome at byte 48.
constexpr std::size_t DimVerDuttilita = 56;

// Bearing-capacity checks of foundation beams (entries of 363 bytes, order
// A1_lt, A2_lt, A1_bt, A2_bt) and of rafts (355 bytes, order A1_lt, A1_bt,
// A2_lt, A2_bt).
template <std::size_t E>
struct TPortFondAx : TVista<4 * E> {
    using TVista<4 * E>::TVista;
    static constexpr std::size_t DimEntry = E;
    static constexpr std::size_t OffEseguito = 0, OffCoeffSic = E - 6, OffCode = E - 2, OffCodeWarn = E - 1;
    bool EseguitoEntry(int i) const { return this->Bool(Off(i) + OffEseguito); }
    uint8_t CodeEntry(int i) const { return this->B(Off(i) + OffCode); }
    void AzzeraEntry(int i) const
    {
        this->SetBool(Off(i) + OffEseguito, false);
        this->template Set<float>(Off(i) + OffCoeffSic, 0.0f);
        this->SetB(Off(i) + OffCode, 0);
        this->SetB(Off(i) + OffCodeWarn, 0);
    }
    bool Eseguita() const
    {
        for (int i = 0; i < 4; ++i)
            if (EseguitoEntry(i))
                return true;
        return false;
    }
    bool EsitoVerifiche() const
    {
        for (int i = 0; i < 4; ++i)
            if (EseguitoEntry(i) && CodeEntry(i) != 0)
                return false;
        return true;
    }
    static std::size_t Off(int i)
    {
        if (i < 0 || i > 3)
            vantor::LanciaRangeError(i, 0, 3);
        return static_cast<std::size_t>(i) * E;
    }
};
using TCampataPortFondAx = TPortFondAx<363>;
using TPLateaPortFondAx = TPortFondAx<355>;

// Crushing resistance (two entries of 69 bytes: run flag, four singles,
// outcome, a 50-character message).
struct TCampataRisSchiaccAx : TVista<138> {
    using TVista::TVista;
    static constexpr std::size_t DimEntry = 69, OffEseguita = 0, OffEsito = 17;
    bool Eseguita() const { return Bool(OffEseguita) || Bool(DimEntry + OffEseguita); }
    bool EsitoVerifiche() const;
};

// SLD settlement check (26 bytes).
struct TCedimentoSLD : TVista<26> {
    using TVista::TVista;
    static constexpr std::size_t Cod_sld = 16, eseguita = 25;
};

// Coupling-beam block of a span (79 bytes).
struct TCampata_Mat_CA_Nor_TraAcc : TVista<79> {
    using TVista::TVista;
    static constexpr std::size_t Valida = 0, UltimoPiano = 1, LungParSx = 2, LungParDx = 6, VerEseguita = 10,
                                 VerDatiOut = 11;
    bool EsitoVerifiche() const;
    // Warning word of the coupling-beam output.
    int32_t Avvisi() const { return Get<int32_t>(VerDatiOut + 24); }
};

// Error-code record of a bending check (72 bytes).
constexpr std::size_t DimEsitoVerificaSlu = 72;

// Ultimate bending block of a span (89,650 bytes). Two chord-rotation
// records of 210 bytes each (run flag, outcome, then per end and bending
// plane a 52-byte entry; a span fills the first plane of both ends):
// `VerCapDefDs` the life-safety (or collapse) check on the ultimate chord
// rotation, `VerCapDefDl` the damage-limit (or operational) check on the
// chord rotation at yield θy. `VerCapDefDl` lies where earlier versions
// kept a provisional-design area they never wrote: an older file reads
// there as zeros, the check not run.
struct TCampataPreFleSLU : TVista<89650> {
    using TVista::TVista;
    static constexpr std::size_t Eseguita = 0, EsitoVerificaSlu = 1, SezCLS = 73, VerCapDefDl = 193,
                                 NumElemVer = 403, NumSezPerElemVer = 404, SezioniEx = 405, SezioniExIdInput = 87669,
                                 Sez_Id = 88578, Xpos = 88584, ValResSezTrave = 88596, ValResSezTrave_SLD = 89016,
                                 VerCapDefDs = 89436, ctg_teta_crea = 89646;
    // Fields of the block's code record (`EsitoVerificaSlu`): the codes of
    // the section-size and bending checks (2 and above: failed), of the
    // faces short of their least steel (0: none) with the least areas and
    // those provided (cm²), and the flag of the damage-limit checks run.
    static constexpr std::size_t CodErrDimSezione = EsitoVerificaSlu + 0, CodErrPressoFlessione = EsitoVerificaSlu + 1,
                                 CodErrArmMinIntr = EsitoVerificaSlu + 17, CodErrArmMinEstr = EsitoVerificaSlu + 18,
                                 AreaMinNormIntr = EsitoVerificaSlu + 20, AreaMinNormEstr = EsitoVerificaSlu + 24,
                                 AreaDispIntr = EsitoVerificaSlu + 36, AreaDispEstr = EsitoVerificaSlu + 40,
                                 VerSLDEseguite = EsitoVerificaSlu + 65;
    // The clear spacing of the faces' bars against the code's least (two
    // bytes the section-check package leaves free in a span's record): the
    // flag that the run checked it (0 in files of older runs: not checked)
    // and its code (0 respected, 201 bars too close; counted as a failure).
    static constexpr std::size_t InterasseControllato = EsitoVerificaSlu + 62,
                                 CodErrInterasse = EsitoVerificaSlu + 63;
    static constexpr uint8_t CodiceInterasseInsufficiente = 201;
    static_assert(CodErrInterasse < SezCLS && InterasseControllato > EsitoVerificaSlu + 61 &&
                  CodErrInterasse < VerSLDEseguite - 1);
    enum class TInterasseBarre { NonControllato, Rispettato, NonRispettato };
    TInterasseBarre InterasseBarre() const
    {
        if (!Bool(InterasseControllato))
            return TInterasseBarre::NonControllato;
        return B(CodErrInterasse) != 0 ? TInterasseBarre::NonRispettato : TInterasseBarre::Rispettato;
    }
    static constexpr std::size_t DimVerCapDef = 210;
    static_assert(VerCapDefDl + DimVerCapDef == NumElemVer);
    static_assert(VerCapDefDs + DimVerCapDef == ctg_teta_crea);
    uint8_t CodiceSlu(int b) const { return B(EsitoVerificaSlu + static_cast<std::size_t>(b)); }
    bool EsitoVerifiche() const;
};

// Shear and torsion block of a span (2,855 bytes).
struct TCampataTaglioSLU : TVista<2855> {
    using TVista::TVista;
    static constexpr std::size_t Eseguita = 0, Staffe = 21, EsitoVerificaTaglio = 2326, WarnVerificaTaglio = 2327,
                                 EsitoVerificaTorsione = 2328, EsitoVerificaTagTors = 2329,
                                 EsitoVerificaTaglio_sld = 2330, WarnVerificaTaglio_sld = 2331,
                                 EsitoVerificaTorsione_sld = 2332, EsitoVerificaTagTors_sld = 2333, VerDuttilita = 2334,
                                 Frp_Id = 2390, Frp_Ei = 2394, Frp_Ef = 2433, Frp_EMez = 2472, Cam_Id = 2511,
                                 Cam_Ei = 2515, Cam_Ef = 2570, Cam_EMez = 2625, CoefSicTaglio_Sis = 2680,
                                 EsitoVerificaTaglio_Sis = 2684, CoefSicTaglio_sld_Sis = 2685,
                                 EsitoVerificaTaglio_sld_Sis = 2689, Cam_Ei_Ciclico = 2690, Cam_Ef_Ciclico = 2745,
                                 Cam_EMez_Ciclico = 2800;
    TAstaTaglio_Frp Frp(std::size_t off) const { return TAstaTaglio_Frp(data() + off); }
    TAstaTaglio_Cam Cam(std::size_t off) const { return TAstaTaglio_Cam(data() + off); }
    bool EsitoVerifiche() const;
};

// Serviceability results of one combination of a span (286 bytes): stresses
// (three 40-byte entries, ratio at byte 28), cracking (three 28-byte entries,
// ratio at byte 20), deflection and settlements.
struct TCampataSLErfq : TVista<286> {
    using TVista::TVista;
    static constexpr std::size_t Tens_Eseguita = 0, Tensioni = 1, Fess_Eseguita = 121, Fessurazione = 122,
                                 Defo_Eseguita = 206, Defo = 207, Cedimenti = 220;
    // Settlement block (66 bytes).
    // The totals of the point that settles most and of the one that settles
    // least (TCedimentoSL: Maggiore, Minore).
    static constexpr std::size_t CedEseguito = Cedimenti, CedMaggioreTot = Cedimenti + 21, CedMinoreTot = Cedimenti + 45,
                                 CedCode = Cedimenti + 61;
    bool Tens_EsitoVerifica(int ind) const;
    bool Fess_EsitoVerifica(int ind) const;
};
struct TCampataSLE : TVista<858> {
    using TVista::TVista;
    TCampataSLErfq Comb(int i) const; // 0 Rara, 1 Freq, 2 QPer
    bool EsitoVerifiche() const;
};

// Bending block of a column (2,805 bytes). The instability result holds
// both directions (two 40-byte halves, as the report and the viewer read
// them); the foot's deformation-capacity data follow it in what is left
// before the ductility record. Neither was written by earlier versions, so
// older files hold zeros there with their run flags off.
struct TColonnaPreFleSLU : TVista<2805> {
    using TVista::TVista;
    static constexpr std::size_t Eseguita = 0, EsitoVerificaSlu = 1, SezCLS = 73, SezioniEx = 193, VerCapDefDs = 481,
                                 VerCapDefDl = 691, Xpos = 901, ValResSezTrave = 913, ValResSezTraveY = 1333,
                                 ValResSezTrave_SLD = 1753, ValResSezTraveY_SLD = 2173, VerInstabl = 2593,
                                 DatiVerCapDef = 2673, VerDuttilita = 2705, MomResEstr = 2769, ctg_teta_crea = 2801;
    static constexpr std::size_t DimVerInstabl = 80, DimDatiVerCapDef = VerDuttilita - DatiVerCapDef;
    static_assert(VerInstabl + DimVerInstabl == DatiVerCapDef);
    uint8_t CodiceSlu(int b) const { return B(EsitoVerificaSlu + static_cast<std::size_t>(b)); }
    bool EsitoVerifiche() const;
    // Whether the check wrote section `k` (0 foot, 1 intermediate, 2 head)
    // of the 140-byte section results at `base` (ValResSezTrave, the second
    // direction's ValResSezTraveY, or their damage-state twins). A section
    // the check left out (the intermediate one of a head-and-foot check, the
    // second direction of a biaxial check) holds zeros, and its ratio 0
    // would read as a failed section.
    bool SezioneScritta(std::size_t base, int k) const;
};

// Shear block of a column (2,707 bytes).
struct TColonnaTaglioSLU : TVista<2707> {
    using TVista::TVista;
    static constexpr std::size_t Eseguita = 0, Staffe = 21, EsitoVerificaTaglio = 2326, WarnVerificaTaglio = 2327,
                                 EsitoVerificaTorsione = 2328, EsitoVerificaTagTors = 2329,
                                 EsitoVerificaTaglio_sld = 2330, WarnVerificaTaglio_sld = 2331,
                                 EsitoVerificaTorsione_sld = 2332, EsitoVerificaTagTors_sld = 2333, VerDuttilita = 2334,
                                 Frp_Id = 2390, Frp_Mater = 2394, Frp_Testa = 2395, Frp_Piede = 2434, Cam_Id = 2473,
                                 Cam_Testa = 2477, Cam_Piede = 2532, CoefSicTaglio_Sis = 2587,
                                 EsitoVerificaTaglio_Sis = 2591, CoefSicTaglio_sld_Sis = 2592,
                                 EsitoVerificaTaglio_sld_Sis = 2596, Cam_Testa_Ciclico = 2597,
                                 Cam_Piede_Ciclico = 2652;
    // Stirrups: block count at byte 0 of Staffe, then three 212-byte section
    // entries from byte 4.
    static constexpr std::size_t StaffeNumBlocchi = Staffe, StaffeSez = Staffe + 4, DimSezStaffe = 212;
    bool EsitoVerifiche() const;
};

// Serviceability block of a column (618 bytes).
struct TColonnaSLE : TVista<618> {
    using TVista::TVista;
    static constexpr std::size_t Tensioni = 0, Fessurazioni = 363, DimTens = 121, DimFess = 85;
    // Whether the check wrote section `k` (0, 1, 2) of combination `comb`
    // (0 characteristic, 1 frequent, 2 quasi-permanent) of the stresses or,
    // `fessure`, of the crack widths. A section it left out holds zeros,
    // whose ratio 0 would read as a failed section.
    bool SezioneScritta(bool fessure, std::size_t comb, int k) const;
    // Every run combination passed at every section the check wrote.
    bool EsitoVerifiche() const;
};

// Beam-column joint check (224 bytes) and its parts.
#pragma pack(push, 1)
struct TNodoConfinato_Arm {
    int32_t NumCombVerX = 0, NumCombVerY = 0;
    TBool Considerata;
    uint8_t fi = 0;
    float Inter = 0, Rap1 = 0, Rap2 = 0, bj = 0;
    TBool UsaStaffePil;
    float SigNt_X = 0;
    uint8_t CodeSnt_X = 0;
    float SigNt_Y = 0;
    uint8_t CodeSnt_Y = 0;
};
struct TNodoConfinato_Cls {
    int32_t NumCombVerX = 0, NumCombVerY = 0;
    float Rx = 0, Ry = 0, scx = 0, scy = 0, eta = 0, nid = 0, SigNc_X = 0;
    uint8_t CodeSnc_X = 0;
    float SigNc_Y = 0;
    uint8_t CodeSnc_Y = 0;
};
struct TNodoConfinato_Cam {
    TBool Presente;
    uint8_t tipover = 0;
    float Vjbd_X = 0, Vjbd_Y = 0, S_PiasV_X = 0, S_PiasV_Y = 0, S_PiasM_X = 0, S_PiasM_Y = 0;
};
struct TNodoConfinato_Frp {
    TBool Presente, PresenteDiag;
    float ffrp_M1 = 0, ffrp_M2 = 0, H0x = 0, H0y = 0, Fdx = 0, Fdy = 0, Rd_M1 = 0, Rd_ResX = 0, Rd_ResY = 0,
          RdX_M2 = 0, RdY_M2 = 0, Csx_M1 = 0, Csy_M1 = 0;
    uint8_t CodeX_M1 = 0, CodeY_M1 = 0;
    float Csx_M2 = 0, Csy_M2 = 0;
    uint8_t CodeX_M2 = 0, CodeY_M2 = 0, CodeEsitoGlobX = 0, CodeEsitoGlobY = 0;
};
struct TNodoConfinato {
    TBool Confinato;
    float H = 0;
    TBool Eseguita;
    TNodoConfinato_Arm Arm;
    TNodoConfinato_Cls Cls;
    TNodoConfinato_Cam Cam;
    TNodoConfinato_Frp Frp;
    uint8_t CodErr = 0;
    int32_t NumPilColl = 0;
    float CoeffSic_X = 0, CoeffSic_Y = 0, VResX = 0, VResY = 0, N_X = 0, Vn_X = 0, Ttravi_X = 0, N_Y = 0, Vn_Y = 0,
          Ttravi_Y = 0;
    bool EsitoVerifiche() const;
};
struct TNodoStruQuad {
    int32_t NumAstaGlob = 0;
    float Larg = 0, Alte = 0;
};
struct TNodoAmpl {
    uint8_t Mater = 0;
    int32_t NumMater = 0;
    TBool Eseguito;
    float MomMiny = 0, MomMinz = 0, MomMaxy = 0, MomMaxz = 0;
    TBool VerEseguita;
    float ResMiny = 0, ResMinz = 0, ResMaxy = 0, ResMaxz = 0;
    float SomMrtMinYloc = 0, SomSollPMinYloc = 0, SomMrtMinZloc = 0, SomSollPMinZloc = 0, SomMrtMaxYloc = 0,
          SomSollPMaxYloc = 0, SomMrtMaxZloc = 0, SomSollPMaxZloc = 0;
    TBool esito;
    int32_t IndSefPil1 = 0, IndSefPil2 = 0;
    int64_t PosRis = 0;
};
struct TNodoVerDiamTravi {
    TBool Eseguita;
    int32_t fiX_Lim_Out = 0, fiY_Lim_Out = 0, fiIncl_Lim_Out = 0, fiX_d = 0, fiY_d = 0, fiIncl_d = 0;
    TBool EsitoX, EsitoY, EsitoIncl;
};
#pragma pack(pop)
static_assert(sizeof(TNodoConfinato_Arm) == 37 && sizeof(TNodoConfinato_Cls) == 42);
static_assert(sizeof(TNodoConfinato_Cam) == 26 && sizeof(TNodoConfinato_Frp) == 68);
static_assert(sizeof(TNodoConfinato) == 224 && sizeof(TNodoAmpl) == 88 && sizeof(TNodoVerDiamTravi) == 28);

// ---------------------------------------------------------------------------
// Member lists.
struct TListaElem_Id {
    int32_t Glob = 0;
    int32_t LocPia = 0;
    int32_t LocNum = 0;
    bool operator==(const TListaElem_Id&) const = default;
};

// The finite-element members of one check element; entry 0 of every array is
// unused, entries 1..N hold the members, Quote and Nodi hold the N+1 ends.
struct TListaElem {
    std::vector<TListaElem_Id> Id{1};
    std::vector<float> Luci{0.0f};
    std::vector<uint8_t> NSez{0};
    std::vector<float> AlzoRad{0.0f};
    std::vector<uint8_t> NonInvert{0};
    std::vector<uint8_t> Segmenti{0};
    std::vector<float> Quote{0.0f, 0.0f};
    std::vector<int32_t> Nodi{0, 0};

    int32_t Conta() const;
    void SettaLen(int32_t n);
    void Azzera() { SettaLen(0); }
    void Aggiungi() { SettaLen(vantor::SommaChk(Conta(), 1)); }
    void FileWrite(vantor::TFlusso& s) const;
    void FileRead(vantor::TFlusso& s);
    bool operator==(const TListaElem&) const = default;
};

// The same member list as parallel arrays from 0 for the check routines.
struct TElemsAsteVerif {
    int32_t Num = 0;
    std::vector<int32_t> IdGlob, NSez;
    std::vector<float> Luci, LuciSef, LuciAssi;
    std::vector<int32_t> IndSef;
    std::vector<uint8_t> AstaNonInv;
    std::vector<float> AlzoRad;
    std::vector<int32_t> NodiInp;

    void Alloca();
    void Ridimenziona(int32_t n);
    void Incrementa();
    void Decrementa();
    void Clear();
};

// ---------------------------------------------------------------------------
// Result files.

// Payloads placed outside a record while it is written; the writer collects
// them and places them once the record's own place and length are known.
class TScrittoreRecord {
public:
    vantor::TFlussoMemoria Corpo;
    struct TPayload {
        std::size_t PosIndRis;         // where the offset lies in Corpo
        int64_t* IndRis;               // the caller's field, updated on placement
        std::vector<uint8_t> Dati;
        std::size_t OffNumSez;         // where the section count lies in the payload
    };
    std::vector<TPayload> Payload;
    // The record may grow on a rewrite (a column that gains its foot's
    // deformation-capacity data in the assessment, a span the sections of
    // its given bars): the longer version moves to a place left free by
    // another grown record, or to the end of the file. Any other
    // longer rewrite is refused, and so is one in a file made from another
    // family's slot table.
    bool PuoCrescere = false;
};

// A record's bytes as they lie on its file, taken by the reader that read
// the record, so that a rewrite in place compares the new version with
// them instead of reading them back. Valid only while nothing else writes
// the record: the check run's workers take it for the caller that writes
// the record once.
struct TImmagineRecord {
    int64_t Posizione = 0; // 0: none taken
    std::vector<uint8_t> Byte;
};
// The bytes of `s` from p up to its position (a record just read from p).
void PrendiImmagineRecord(vantor::TFlusso& s, int64_t p, TImmagineRecord& img);

// Why the last close of a record file could not write it (taken once):
// none when it closed whole.
std::optional<std::string> ErroreChiusuraRecord(const std::filesystem::path& file);

// One family's file with its stream, companion and open flag.
class TFileRisultati {
public:
    static constexpr int64_t NumSlot = 10001;
    static constexpr int64_t DimIntestazione = NumSlot * 8; // 80,008 bytes
    static constexpr int64_t MaxRecord = 10000;

    TFileRisultati(std::string suffisso, std::string suffissoCompagno = {});
    ~TFileRisultati();

    bool Aperto() const { return flusso_ != nullptr; }
    // Opens the family; nothing when it is already open.
    void Apri(bool azzera);
    // Always opens a new stream. With `azzera` it creates the file with the
    // slot table of `origine` (which must be open); otherwise it opens the
    // existing file, or creates an empty one.
    void ApriCopiandoSlot(bool azzera, TFileRisultati* origine);
    // Hands what is still buffered to the disk and closes. It never throws
    // (destructors close): a write that fails here leaves the file and its
    // companion empty, missing to every reader, and its reason for
    // ErroreChiusuraRecord.
    void Chiudi();
    // Hands every write of the file and of its companion to the operating
    // system; a write that fails (a full disk) throws here, not unseen at
    // the close.
    void Svuota();
    int64_t Conteggio();
    void ScriviConteggio(int64_t n);
    // Offset of record `numrec`, 0 when there is nothing to read.
    int64_t PosizioneLettura(int64_t numrec);
    // Offset stored for record `numrec` (0 = never written), checked.
    int64_t SlotRecord(int64_t numrec);
    // Marks record `numrec` as written: count updated, offset assigned at the
    // end of the file when new. Returns the offset.
    int64_t AssegnaPosizione(int64_t numrec);
    // Record `numrec`, at `vecchia` with `lunghezzaVecchia` bytes, grown on a
    // rewrite to `lunghezza`: its old place is left free, and it goes to the
    // first place left free in this opening that holds it (its own one
    // joined to a free neighbour, or one reaching the end of the file), else
    // to the end. Returns the offset, written in the slot table.
    int64_t RicollocaCresciuto(int64_t numrec, int64_t vecchia, int64_t lunghezzaVecchia, int64_t lunghezza);
    vantor::TFlussoFile& Flusso();
    vantor::TFlussoFile& Compagno();
    const std::string& Suffisso() const { return suffisso_; }
    // Created from another family's slot table: never-written gaps read as
    // zeros and are not measured on a rewrite.
    bool DaCopiaSlot() const { return daCopia_; }

    static void ControllaIndice(int64_t numrec);

private:
    int64_t LeggiSlot(int64_t k);
    void ScriviSlot(int64_t k, int64_t v);

    std::string suffisso_, suffissoCompagno_;
    std::unique_ptr<vantor::TFlussoFile> flusso_, compagno_;
    bool daCopia_ = false;
    // Empties the slot table so that its next use reads it from the file.
    void DimenticaSlot();

    // The slot table as in the file, read at its first use: every record
    // access looks it up, and only this object writes it (through to the
    // file at once, so the file is always whole). Several workers may read
    // one open file at once: the first of them fills the table under
    // `riempimentoSlot_` and publishes it through `slotPronti_`; the reads
    // after it take no lock.
    std::vector<int64_t> slot_;
    std::atomic<bool> slotPronti_{false};
    // Places of grown records left behind since the file was opened, as
    // [start, end) in order and never touching: the first pass of a run
    // writes every span before its check gives it the sections of its
    // given bars, and each span then grows once. Reusing them keeps the
    // file near its compact size; their bytes are the old versions', read
    // by nothing once the slot table points elsewhere. Not kept on the
    // file: a later opening starts with none (and the old files read as
    // before), since only the writer that left them knows them.
    std::vector<std::pair<int64_t, int64_t>> liberi_;
    std::mutex riempimentoSlot_;
};

// Opens a closed family for the length of one operation and closes it again,
// also when the operation fails.
class TAperturaAutomatica {
public:
    explicit TAperturaAutomatica(TFileRisultati& f);
    ~TAperturaAutomatica();
    TAperturaAutomatica(const TAperturaAutomatica&) = delete;
    TAperturaAutomatica& operator=(const TAperturaAutomatica&) = delete;

private:
    TFileRisultati& f_;
    bool aperto_;
};

// Writes a record serialised in `w` at slot `numrec` of `f`, placing its
// payloads; `lunghezzaVecchia` measures the bytes of the version already in
// the file at an offset (only called on a rewrite).
// `suFile`, when given, holds the bytes of the version in the file.
template <class FMisura>
void ScriviRecordSerializzato(TFileRisultati& f, int64_t numrec, TScrittoreRecord& w, FMisura lunghezzaVecchia,
                              const TImmagineRecord* suFile = nullptr);
void ScriviRecordSerializzatoImpl(TFileRisultati& f, int64_t numrec, TScrittoreRecord& w,
                                  int64_t (*misura)(vantor::TFlusso&, int64_t, void*), void* ctx,
                                  const TImmagineRecord* suFile = nullptr);
template <class FMisura>
void ScriviRecordSerializzato(TFileRisultati& f, int64_t numrec, TScrittoreRecord& w, FMisura lunghezzaVecchia,
                              const TImmagineRecord* suFile)
{
    ScriviRecordSerializzatoImpl(
        f, numrec, w,
        [](vantor::TFlusso& s, int64_t p, void* ctx) -> int64_t { return (*static_cast<FMisura*>(ctx))(s, p); },
        &lunghezzaVecchia, suFile);
}

// Rebuilds a check record in place: a default record built aside and
// assigned would zero and then copy its whole megabyte. Only a member list's
// few entries are allocated on the way: running out of memory there ends the
// program rather than leave a record half built.
template <class R>
void RicostruisciRecord(R& r) noexcept
{
    std::destroy_at(&r);
    std::construct_at(&r);
}

// Reads a record at offset p with `leggi(record, stream)` so that a damaged
// record leaves `r` as it was: read once into a scratch record, whose old
// content does not matter, and only when whole into `r`. Cheaper than
// copying a large record there and back.
template <class R, class FProva, class FLeggi>
void LeggiRecordIntegro(R& r, vantor::TFlusso& s, int64_t p, FProva leggiProva, FLeggi leggi)
{
    static thread_local std::unique_ptr<R> prova;
    if (!prova)
        prova = std::make_unique<R>();
    s.Posiziona(p);
    leggiProva(*prova, s);
    s.Posiziona(p);
    leggi(r, s);
}
// The same, the trial read as the real one.
template <class R, class FLeggi>
void LeggiRecordIntegro(R& r, vantor::TFlusso& s, int64_t p, FLeggi leggi)
{
    LeggiRecordIntegro(r, s, p, leggi, leggi);
}

// The program's families (module-level state, shared by every caller).
TFileRisultati& FileCampate();
TFileRisultati& FileColonne();
TFileRisultati& FileColonneMod();
TFileRisultati& FilePareti();
TFileRisultati& FileNodiStru();
TFileRisultati& FileTravate();
TFileRisultati& FileTabPil();

// ---------------------------------------------------------------------------
// Steel and timber limit-state blocks with their payload outside the record.
struct TCampataColonnaMeSlu {
    bool Eseguita = false;
    int64_t IndRis = 0;
    // Payload.
    quarnet::TPontar_Input Input;
    quarnet::TQORVA_Geometria Geom;
    quarnet::TQORVA_Azioni Az;
    quarnet::TPontar_Output Output;
    quarnet::TGEN_fsRangeRECORD_Pontar Range;

    void ScriveDati(TScrittoreRecord& w);
    void LeggeDati(vantor::TFlusso& s, bool conPayload = true);
    void AzzeraRisultatiVerifiche();
    void Clear();
    int64_t DimensionePayload() const;
};

struct TCampataColonnaLeSlu {
    bool Eseguita = false;
    int64_t IndRis = 0;
    quarnet::TQORVA_Geometria Inp_Geom;
    quarnet::TQORVA_Azioni Inp_Az;
    quarnet::TQORVA_DatiGEN Inp_DaGe;
    quarnet::WdT_MatWood Inp_MatLegno;
    quarnet::TQORVA_ListaSez Inp_ArS;
    quarnet::TQORVA_DEF Inp_DEF;
    quarnet::TQORVA_Result_Verifiche Risultati;
    quarnet::TGEN_fsRangeRECORD Range;

    void ScriveDati(TScrittoreRecord& w);
    void LeggeDati(vantor::TFlusso& s, bool conPayload = true);
    void AzzeraRisultatiVerifiche();
    void Clear();
    int64_t DimensionePayload() const;
};

template <class B>
struct TTreBlocchi {
    B Slu, Slc, Sld;
    void ScriveDati(TScrittoreRecord& w)
    {
        Slu.ScriveDati(w);
        Slc.ScriveDati(w);
        Sld.ScriveDati(w);
    }
    void LeggeDati(vantor::TFlusso& s, bool conPayload = true)
    {
        Slu.LeggeDati(s, conPayload);
        Slc.LeggeDati(s, conPayload);
        Sld.LeggeDati(s, conPayload);
    }
    void AzzeraRisultatiVerifiche()
    {
        Slu.AzzeraRisultatiVerifiche();
        Slc.AzzeraRisultatiVerifiche();
        Sld.AzzeraRisultatiVerifiche();
    }
    void Clear()
    {
        Slu.Clear();
        Slc.Clear();
        Sld.Clear();
    }
};
using TCampata_MatAcciaioCarp = TTreBlocchi<TCampataColonnaMeSlu>;
using TCampata_MatLegno = TTreBlocchi<TCampataColonnaLeSlu>;
using TColonna_Mat_LE = TTreBlocchi<TCampataColonnaLeSlu>;

// Steel outcome of three blocks: the failure counts of the run blocks sum to 0.
bool EsitoVerificheAcciaio(const TCampata_MatAcciaioCarp& m);
// Timber outcome: every run block completed with outcome word at most 1.
bool EsitoVerificheLegno(const TCampata_MatLegno& m);

// ---------------------------------------------------------------------------
// Model data the outcome rules and the preferences need from the building
// model (filled by the caller from the model component).
struct TDatiModelloVerifiche {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;              // design code
    uint8_t ClasseUso = 2;              // use class
    bool ZonaSismica = true;            // seismic-zone flag of the general data
    uint8_t ClasseDuttilita = 0;        // ductility class
    uint8_t MetodoVerifica = 0;         // check method
    bool ValutazionePGA = false;        // model under PGA assessment (intervention kind not 0)
    uint8_t TipoComponente = 0;         // model component's kind
    uint8_t CodiceAnniCedimenti = 1;    // general-data code (0..5) for the settlement years under code 2
    uint8_t CategoriaSuolo = 0;
    float AccelerazioneProgetto = 0.0f;
    float QuotaMassimaNodi = 0.0f;      // highest node level of the model
    float TelSpezzaSeDyMaxDisegno = 10.0f; // the drawing preferences' setting of the same meaning
    bool PresenzaIsolatori = false;
    // Per variable load action of the model, in the order of its action list:
    // the action kind and the general data's duration code.
    std::vector<uint8_t> TipiAzioniVariabili;
    std::vector<uint8_t> DurataAzioniVariabili;
};

// Preferences read by the record operations (filled from the check preferences).
bool PrefEseguiVerificaTorsioneTraveCA();
bool PrefEseguiVerificaTorsionePilastroCA();
bool PrefEseguiVerificaTorsionePilastroMe();

// ---------------------------------------------------------------------------
// Beam span.

// One check section of a span whose bars were given bar by bar, as its
// bending check found it: where it stands (cm from the span's start) and
// what it stands at (`Tipo`, checks::TTipoSezioneBarreCA: 0 a support's
// axis, 1 its face, 2 a curtailed end, 3 lbd in from it, 4 midspan, 5 an
// envelope section, 6 a1 from one), the bars there and the steel they
// develop (cm²); for each sense the moment of the combination that governs
// it with its resistance (daN·cm, MEdPos sagging >= 0, MEdNeg hogging <= 0;
// both 0 where no combination bends that way), the largest shear at the
// section and the resistance of its stirrups (daN), the least MRd/MEd with
// its combination (counted from 0), axial force, moment and resistance.
struct TSezioneBarreCampata {
    float x = 0;
    uint8_t Tipo = 0;
    int16_t NInf = 0, NSup = 0;
    float DiamInf = 0, DiamSup = 0;
    float AsInf = 0, AsSup = 0;
    float MEdPos = 0, MRdPos = 0, MEdNeg = 0, MRdNeg = 0;
    int32_t CombPos = -1, CombNeg = -1;
    float VEd = 0, VRd = 0;
    float Coeff = 0, NEd = 0, MEd = 0, MRd = 0;
    int32_t Combinazione = -1;
    // Bytes of an entry on file.
    static constexpr std::size_t DimFile = 77;
    bool operator==(const TSezioneBarreCampata&) const = default;
};
// A limit state's check of the given bars: the shift a1 of the moments
// (cm) and the sections by abscissa; none where the state did not check
// bars bar by bar.
struct TSezioniBarreCampata {
    float a1 = 0;
    std::vector<TSezioneBarreCampata> Sezioni;
    // The section of the least ratio (the first of them), or null.
    const TSezioneBarreCampata* Governante() const;
    bool operator==(const TSezioniBarreCampata&) const = default;
};

struct TCampata_Mat_CA {
    static constexpr std::size_t Dimensione = 283007;
    // Field offsets inside the block.
    static constexpr std::size_t Cordolo = 0, CordoloDaVerificare = 1, EseguireVerFlessione = 2,
                                 EseguireVerDeform = 3, EseguiVerificaTorsione = 4, PreFleSLU = 5,
                                 PreFleSLC = 89655, PreFleSLD = 179305, TaglioSLU = 268955, TaglioSLC = 271810,
                                 TaglioSLD = 274665, RiduzioneSezioni = 277520, SfasaSez_NONUSATO = 277521,
                                 Sle = 277525, MomResEstrmiTrave = 278383, ManipolazioneFerri = 278399,
                                 TraAcc = 278400, Id_Res = 278479, Id_All = 278483, Ced_SLD = 278487,
                                 PortFondSlu = 278513, PortFondSlc = 279965, PortFondSld = 281417,
                                 RisSchiacc = 282869;
    vantor::TImmagineByte<Dimensione> Norm;
    // The check sections of given bars of each limit state's bending (SLU,
    // SLC, SLD). The block has no room for them: they follow it in the
    // file when any state has one, marked by `MarcaSezioniBarre` in the
    // unused single `SfasaSez_NONUSATO` (a span without them is written as
    // before, byte for byte, and files written before read none).
    // Each state on file: its count and the places kept for it (words),
    // a1, the places (the sections, then zeros). The places come in blocks
    // of `BloccoSezioniBarre`, so that a check finding a few sections more
    // or fewer rewrites the span in its place (the rebar editor's saves
    // and restores leave the file as it was); only a list outgrowing its
    // places grows the span, which then moves (`RicollocaCresciuto`).
    std::array<TSezioniBarreCampata, 3> SezioniBarre;
    static constexpr uint32_t MarcaSezioniBarre = 0x31425347; // "GSB1"
    // Most sections a state keeps on file: a longer list is a damaged record.
    static constexpr std::size_t MaxSezioniBarre = 4096, BloccoSezioniBarre = 128;
    static std::size_t PostiSezioniBarre(std::size_t n);
    bool HaSezioniBarre() const;

    TVista<Dimensione> V() const { return TVista<Dimensione>(Norm.data()); }
    TCampataPreFleSLU PreFle(int ls) const;   // 0 SLU, 1 SLC, 2 SLD
    TCampataTaglioSLU Taglio(int ls) const;
    TCampataSLE SleB() const { return TCampataSLE(Norm.data() + Sle); }
    TCampata_Mat_CA_Nor_TraAcc TraAccB() const { return TCampata_Mat_CA_Nor_TraAcc(Norm.data() + TraAcc); }
    TCedimentoSLD CedSLD() const { return TCedimentoSLD(Norm.data() + Ced_SLD); }
    TCampataPortFondAx PortFond(int ls) const;
    TCampataRisSchiaccAx RisSchiaccB() const { return TCampataRisSchiaccAx(Norm.data() + RisSchiacc); }

    void ScriveDati(vantor::TFlusso& s) const;
    void LeggeDati(vantor::TFlusso& s);
    // The block passed over as LeggeDati reads it, failing where it fails.
    static void PassaDati(vantor::TFlusso& s);
    // The block and its sections of given bars reset.
    void Azzera();
    bool eSer() const { return false; }
    bool eTbs() const { return false; }
    bool eDiAccoppiamento() const { return !eSer() && !eTbs() && TraAccB().Bool(TCampata_Mat_CA_Nor_TraAcc::Valida); }
    // `soloBlocco` 0, 1 or 2: the limit state's blocks only (SLV, SLC, SLD)
    // with the blocks of no limit state; −1 every block.
    bool EsitoVerifiche(bool valutazionePGA, bool consideraAncheIlTaglio, int soloBlocco = -1) const;
    // The same, the assessment flag taken from the model's general data.
    bool EsitoVerifiche(const nubrel::TInputMovra& modello, bool consideraAncheIlTaglio) const;
    void AzzeraRisultatiVerifiche();
};

struct TCampataColonnaVerSle {
    bool Rt = false, Rd = false, Rf = false, Ft = false, Fd = false, Ff = false, Qt = false, Qd = false, Qf = false;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TCampataColonnaVerSle&) const = default;
};

struct TCampata {
    uint8_t TipoCampata = 0;
    uint8_t Piano = 0;
    int16_t Telaio = 0;
    int16_t Travata = 0;
    uint8_t Tipologia = 0;
    char16_t Forma = 0; // the section type's letter, as the record keeps it: read it through FormaTipo()
    float Cop = 0, Luce = 0;
    int32_t Ni = 0, Nf = 0, PNi = 0, PNf = 0;
    vantor::TPoint3DS Pi, Pf, Pai, Paf;
    float ConIn = 0, ConFi = 0, ConIn3D = 0, ConFi3D = 0;
    uint8_t NatPilIn = NP_None, NatPilFi = NP_None;
    int32_t NumElemIn = 0, NumElemFi = 0;
    bool CalcoloConcioSerIn = false, CalcoloConcioSerFi = false;
    float DeltaZi = 0, DeltaZf = 0;
    bool UsaDistanzeStaffa = false;
    float Dist3DPrimaStaffa = 0, Dist3DUltimStaffa = 0;
    bool SpostaSollI = false, SpostaSollF = false;
    TListaElem Aste;
    uint8_t AndaturaO = TC_None, AndaturaV = TC_None;
    uint8_t TipoElementoPGA = TEPGA_Non_Elaborato;
    float VerCapDefQ = 0;
    TPGALamda PGALamda_Slv, PGALamda_Slc, PGALamda_SldRig, PGALamda_Slo, PGALamda_SldRes;
    uint8_t TipoElementoPGAInfo = 0;
    bool Esistente = false, SopraElevazione = false, AmplSollSovrElevEi = false, AmplSollSovrElevEf = false,
         PresPali = false, NervPlatea = false, CollPlinti = false, Mensola = false;
    TCampataColonnaVerSle VerSle;
    uint8_t EsitoVerifica = EV_None;
    uint8_t Mater = MatCA;
    TCampata_Mat_CA Mat_CA;
    TCampata_MatAcciaioCarp Mat_ME;
    TCampata_MatLegno Mat_LE;

    static TFileRisultati& File() { return FileCampate(); }
    static void FileApri(bool azzeraFile) { File().Apri(azzeraFile); }
    static void FileChiudi() { File().Chiudi(); }
    static int64_t FileSize();
    void FileRead(int64_t numrec, bool flagIgnoraOutput = false);
    // `suFile`: the bytes of the version on file, as its reader took them.
    void FileWrite(int64_t numrec, bool flagIgnoraOutput = false, const TImmagineRecord* suFile = nullptr);

    // The record's bytes, at the stream's position; `w` told that they may
    // grow on a rewrite when a concrete span holds sections of its given
    // bars (a check that finds more of them than the version on file).
    void ScriviCorpo(TScrittoreRecord& w, bool flagIgnoraOutput);
    void LeggiCorpo(vantor::TFlusso& s, bool flagIgnoraOutput, bool conPayload = true);
    // LeggiCorpo into a record as built or just cleared: its blocks of
    // every material are already reset, so they are not reset again (a
    // megabyte of stores saved at each read into a fresh record).
    void LeggiCorpoInNuovo(vantor::TFlusso& s, bool flagIgnoraOutput);
    // The record's bytes passed over as LeggiCorpo reads them, failing where
    // it fails, into a scratch record whose contents then mean nothing but
    // the head: for measuring a record on file or proving it whole. A
    // concrete span's block is not copied, nor the other blocks reset.
    void PassaCorpo(vantor::TFlusso& s, bool flagIgnoraOutput, bool conPayload);
    // The leading fields of the record's bytes, up to those that name the
    // span (its storey and end nodes); the rest left as it is.
    void LeggiIdentificativi(vantor::TFlusso& s);

    void Clear();
    void AzzeraRisultatiVerifiche();
    vantor2::TFormaTipologia FormaTipo() const { return vantor2::FormaTipologia(Forma); }
    bool ePrem() const { return FormaTipo() == vantor2::TFormaTipologia::Prem; }
    // A foundation beam: the checks of its own phase, the ground's bearing.
    bool eFondazione() const { return FormaTipo() == vantor2::TFormaTipologia::Fondazione; }
    bool eSer() const { return Mater == MatCA && Mat_CA.eSer(); }
    bool eTbs() const { return Mater == MatCA && Mat_CA.eTbs(); }
    bool ePremoTbs() const { return ePrem() || eTbs(); }
    bool eDiAccoppiamento() const { return Mater == MatCA && Mat_CA.eDiAccoppiamento(); }
    bool EseguiVerificaTorsione() const;
    // Steel spans take their moments from the steel member routine, given by
    // the caller (it evaluates the section type on the model).
    using TMomentiAcciaio = void (*)(uint8_t tipologia, double& momX, double& momY, double& rplX, double& rplY,
                                     void* ctx);
    void LeggeMomentiResistenti(bool nodoIniziale, double& momX, double& momY, double& rplX, double& rplY,
                                TMomentiAcciaio momentiAcciaio = nullptr, void* ctx = nullptr) const;
    bool EsitoVerifiche(const TDatiModelloVerifiche& modello, bool consideraAncheIlTaglio) const;
    bool EsitoVerifiche(const nubrel::TInputMovra& modello, bool consideraAncheIlTaglio) const;
    bool EsistonoSegnalazioniCampata() const;

private:
    // Every field before the material's block, the material last.
    void LeggiTesta(vantor::TFlusso& s);
    // The block of the material read by LeggiTesta.
    void LeggiBloccoMateriale(vantor::TFlusso& s, bool conPayload);
};

// ---------------------------------------------------------------------------
// Column.
struct TColonna_Mat_CA {
    static constexpr std::size_t DimNorm = 17203, DimComp = 211890;
    // TColonna_Mat_CA_Norm offsets.
    static constexpr std::size_t Verifica_Taglio_Necessaria = 0, FlessCompRetta = 1, EseguiVerificaTorsione = 2,
                                 PreFleSLU = 3, PreFleSLC = 2808, PreFleSLD = 5613, TaglioSLU = 8418,
                                 TaglioSLC = 11125, TaglioSLD = 13832, TauMaxTaglio = 16539,
                                 LunghezzaCritica = 16543, Sle = 16547, LungMonc = 17165, SfasaSez_NONUSATO = 17171,
                                 Contr_Sf_Assiale_Norm = 17175, Id_Cons = 17199;
    // TColonna_Mat_CA_Acciaio offsets (composite).
    static constexpr std::size_t DatInp = 0, DatOut = 206924, CAR = DatOut, EC4_Colonna = DatOut + 72,
                                 PiastraTesta = DatOut + 4920, PiastraPiede = DatOut + 4936,
                                 VerCOLEffettuate = DatOut + 4952, IdCC = DatOut + 4953, CdErr = DatOut + 4957,
                                 fs = DatOut + 4961, EsitoGenerale = DatOut + 4965, DimRisSez = 404;

    bool SezComp = false;
    // Norm and Comp share their first bytes.
    vantor::TImmagineByte<DimComp> Dati;
    // The foot's deformation-capacity data of each limit state's bending
    // block (SLU, SLC, SLD): direction X at byte 0 and Y at byte 52, each
    // entry laid out as the 52-byte entries of VerCapDefDs (section,
    // combination, N, M, demand, capacity, ratio, Lv, Lpl, φy, φu, θy); its
    // run flag and code are bytes 68 and 67 of the block's outcome codes.
    // The block's own field is too small for them: they follow the block
    // in the file when any is set, marked by the byte before the block; a
    // column without them is written as before, and files written before
    // read them as zeros.
    static constexpr std::size_t DimCapDefPiede = 104;
    std::array<std::array<uint8_t, DimCapDefPiede>, 3> CapDefPiedeDati{};

    TVista<DimComp> V() const { return TVista<DimComp>(Dati.data()); }
    // The check wrote uniaxial results about each axis (the second
    // direction's section entries) rather than one biaxial result.
    bool FlessioneRetta() const { return V().Bool(FlessCompRetta); }
    TVista<DimCapDefPiede> CapDefPiede(int ls) const;
    TColonnaPreFleSLU PreFle(int ls) const;
    TColonnaTaglioSLU Taglio(int ls) const;
    TColonnaSLE SleB() const { return TColonnaSLE(Dati.data() + Sle); }
    void ScriveDati(vantor::TFlusso& s) const;
    void LeggeDati(vantor::TFlusso& s);
    void CopiaDa_TGRUFO_verifCOL(const quarnet::TGRUFO_verifCOL& d);
    void CopiaSu_TGRUFO_verifCOL(quarnet::TGRUFO_verifCOL& d) const;
};

#pragma pack(push, 1)
struct TDatiIso {
    uint8_t Tipo = 0;
    float Bx = 0, By = 0, D = 0, h = 0, CarVMaxSLU = 0, SoMaxSLU = 0, Es = 0, KeqX = 0, KeqY = 0, CSmorz = 0,
          NdmaxSLU = 0, SodmaxSLU = 0, SodxSLU = 0, SodySLU = 0, rfxdmaxSLU = 0, rfydmaxSLU = 0, S1 = 0, S2x = 0,
          S2y = 0, ti = 0;
    int32_t ni = 0;
    float ts = 0, fyk = 0, Gdin = 0, gamStar = 0, CarVMaxSLE = 0, SoMaxSLE = 0, NdmaxSLE = 0, SodmaxSLE = 0;
};
struct TOutIso {
    float CoeffSicCarVSLU = 0;
    uint8_t CodeCarVSLU = 0;
    float CoeffSicSoSLU = 0;
    uint8_t CodeSoSLU = 0;
    float CarVMaxSLU = 0, sigS = 0, CoeffSicSigM = 0;
    uint8_t CodeSigM = 0;
    float gamT = 0, gamC = 0, gamS = 0, gamA = 0, CoeffSicDefT = 0;
    uint8_t CodeDefT1 = 0, CodeDefT2 = 0, CodeDefT3 = 0, CodeDefT4 = 0;
    float CarVcrit = 0, CoeffSicInst = 0;
    uint8_t CodeInst = 0;
    float SoDmaxAmplSLU = 0, CoeffSicCarVSLE = 0;
    uint8_t CodeCarVSLE = 0;
    float CoeffSicSoSLE = 0;
    uint8_t CodeSoSLE = 0;
    float SoDmaxAmplSLE = 0;
};
#pragma pack(pop)
static_assert(sizeof(TDatiIso) == 117 && sizeof(TOutIso) == 74);

struct TColonna_Mat_ME {
    bool Isolatore = false;
    TCampata_MatAcciaioCarp Blocchi; // Slu, Slc, Sld
    TDatiIso InIso;
    TOutIso OutIso;

    void ScriveDati(TScrittoreRecord& w);
    void LeggeDati(vantor::TFlusso& s, bool conPayload = true);
    void AzzeraRisultatiVerifiche();
};

struct TColonna_Mat_MUR {
    bool Eseguita = false;
    void AzzeraRisultatiVerifiche() { Eseguita = false; }
};

struct TColonna {
    uint8_t TipoCampata = 0;
    int32_t Filo = 0, Piano = 0, Tipologia = 0;
    char16_t Forma = 0; // the section type's letter, as the record keeps it: read it through FormaTipo()
    float Cop = 0, Luce = 0;
    int32_t Nt = 0;
    uint8_t PNt = 0;
    vantor::TPoint3DS Pt;
    int32_t NPlateaT = 0;
    int32_t Np = 0;
    uint8_t PNp = 0;
    vantor::TPoint3DS Pp;
    int32_t NPlateaP = 0;
    int32_t NumElemNt = 0, NumElemNp = 0;
    TListaElem Aste;
    bool SpostaSollTesta = false, SpostaSollPiede = false;
    float HMaxTraCaTesta = 0, HMaxTraCaPiede = 0;
    uint8_t TipoElementoPGA = TEPGA_Non_Elaborato;
    float VerCapDefQ = 0;
    TPGALamda PGALamda_Slv, PGALamda_Slc, PGALamda_SldRig, PGALamda_Slo, PGALamda_SldRes;
    uint8_t TipoElementoPGAInfo = 0;
    bool Esistente = false, SopraElevazione = false, AmplSollSovrElev = false, NodoPiedeFondazione = false,
         EseguiDuttilita = false;
    uint8_t EsitoVerifica = EV_None, EsitoVerificaNodo = EV_None;
    TCampataColonnaVerSle VerSle;
    uint8_t Mater = MatCA;
    TColonna_Mat_CA Mat_CA;
    TColonna_Mat_ME Mat_ME;
    TColonna_Mat_LE Mat_LE;
    TColonna_Mat_MUR Mat_Mur;

    static void FileApri(bool azzeraFile) { FileColonne().Apri(azzeraFile); }
    static void FileChiudi() { FileColonne().Chiudi(); }
    static int64_t FileSize();
    void FileRead(int64_t numrec);
    void FileWrite(int64_t numrec);
    static void FileApriMod(bool azzeraFile);
    static void FileChiudiMod() { FileColonneMod().Chiudi(); }
    void FileReadMod(int64_t numrec);
    void FileWriteMod(int64_t numrec);
    // The worker shared by both files.
    void FileRead(int64_t numrec, TFileRisultati& f);
    void FileWrite(int64_t numrec, TFileRisultati& f);

    void ScriviCorpo(TScrittoreRecord& w);
    void LeggiCorpo(vantor::TFlusso& s, bool conPayload = true);
    // The leading fields of the record's bytes, up to those that name the
    // column (its line and storey); the rest left as it is.
    void LeggiIdentificativi(vantor::TFlusso& s);

    void Clear();
    void AzzeraRisultatiVerifiche();
    vantor2::TFormaTipologia FormaTipo() const { return vantor2::FormaTipologia(Forma); }
    bool EseguiVerificaTorsione() const;
    using TMomentiAcciaio = void (*)(uint8_t tipologia, bool nodoIniziale, double& mx, double& my, double& tx,
                                     double& ty, void* ctx);
    void LeggeMomentiResistenti(bool flagGerRes, bool flagUsaCoefSic, bool nodoIniziale, double& MomMaxrx,
                                double& MomMaxry, double& MomMinrx, double& MomMinry, double& Tagrx, double& Tagry,
                                TMomentiAcciaio momentiAcciaio = nullptr, void* ctx = nullptr) const;
    // `soloBlocco` 0, 1 or 2: the blocks of that limit state only (SLV, SLC,
    // SLD); −1 every block.
    bool EsitoVerifiche(bool flagManipolazione, bool escludiNodi, int soloBlocco = -1) const;
    bool EsistonoSegnalazioniColonna() const;
};

// ---------------------------------------------------------------------------
// Wall.
#pragma pack(push, 1)
struct TRiepilogoVerifica {
    TBool effettuata, esito;
    float coefficiente_globale = 0;
    int32_t id_nodo = 0, id_comb = 0, sfruttamento_length = 0;
    uint8_t sfruttamento[27] = {};
    uint8_t nome[41] = {};
    uint8_t tipo = 0;
};
// Cross-laminated timber panel results.
struct TXlam {
    TRiepilogoVerifica RVx, RVy, RV_T[3], RV_R[2], RV_D[3], RV_StabX, RV_StabY;

    static bool TestVerifica(bool eseguita, float coefficiente);
    void AzzeraRisultatiVerifiche() { *this = TXlam{}; }
    bool RVx_Eseguita() const { return RVx.effettuata; }
    bool RVx_Esito() const { return TestVerifica(RVx.effettuata, RVx.coefficiente_globale); }
    bool RVy_Eseguita() const { return RVy.effettuata; }
    bool RVy_Esito() const { return TestVerifica(RVy.effettuata, RVy.coefficiente_globale); }
    bool RV_StabX_Eseguita() const { return RV_StabX.effettuata; }
    bool RV_StabX_Esito() const { return TestVerifica(RV_StabX.effettuata, RV_StabX.coefficiente_globale); }
    bool RV_StabY_Eseguita() const { return RV_StabY.effettuata; }
    bool RV_StabY_Esito() const { return TestVerifica(RV_StabY.effettuata, RV_StabY.coefficiente_globale); }
    bool RV_T_Eseguita(int i) const;
    bool RV_T_Esito(int i) const;
    bool RV_R_Eseguita(int i) const; // i = 1, 2
    bool RV_R_Esito(int i) const;
    bool RV_D_Eseguita(int i) const;
    bool RV_D_Esito(int i) const;
    bool RV_T_Eseguita() const;
    bool RV_R_Eseguita() const;
    bool RV_D_Eseguita() const;
    bool RV_T_Esito() const;
    bool RV_R_Esito() const;
    bool RV_D_Esito() const;
    bool EsitoVerifiche() const;
};
struct TDatiArm {
    uint8_t DiametroProgetto = 0, DiamProg_BlocInt = 0, Libero[2] = {};
    float Interax = 0, Interax_BlocInt = 0;
};
struct TDatiArmLegature {
    uint8_t NumLegature_X_mq = 0, Diametro = 0, Libero[2] = {};
    float Interax_Vert_ZonaConf = 0, Interax_Vert_NOTNOTConf = 0;
    uint8_t NumBarreNonLegate_ZonaConf = 0, NumBarreNonLegate_Z_NOTConf = 0, NumLeg_X_mq_NotConf = 0,
            NumLeg_X_mq_Zona_Conf = 0;
};
#pragma pack(pop)
static_assert(sizeof(TRiepilogoVerifica) == 87 && sizeof(TXlam) == 1044);
static_assert(sizeof(TDatiArm) == 12 && sizeof(TDatiArmLegature) == 16);

// The forces an element result of a concrete wall hands the regional
// building-data module: those of its first section (the governing in-plane
// moment and its axial force, compression positive, and the design shear;
// daN, daN*cm), the largest axial force and in-plane moment of the base
// envelope and the wall's critical height (cm).
struct TDatiSoll_BaseElem {
    float M_Flex_BaseElem = 0, Nsd_BaseElem = 0, Vsd_BaseElem = 0, NSd_Max = 0, MSd_Max = 0, Altezza_Crit = 0;
    bool operator==(const TDatiSoll_BaseElem&) const = default;
};
static_assert(sizeof(TDatiSoll_BaseElem) == 24);

// Element result of the newer concrete wall procedure (1,056 bytes).
struct TDatiOut_Elem : vantor::TImmagineByte<1056> {
    static constexpr std::size_t ByteRisProgEtVer = 820, EsitoV = 1029;
    // The wall's end column for the regional building-data module, kept by
    // the element at the wall's base of each storey (0 elsewhere and where
    // the wall has no confined end): the bars of one end zone (both faces)
    // and their diameter (mm); then the element's `TDatiSoll_BaseElem`.
    // Records written before hold zeros there.
    static constexpr std::size_t D_SIERC_ArmPilastrino_NumBarre = 1030, D_SIERC_ArmPilastrino_Fi_Min_V = 1031,
                                 Soll_El_ProSIERC = 1032;
    // The element's verdict: its low seven bits equal 1.
    bool Verificato() const { return (Get<uint8_t>(EsitoV) & 0x7F) == 1; }
    bool HaSegnalazioni() const;
    // The end column's bar area, n pi (fi/20)^2 (cm^2; 0 without bars).
    double D_SIERC_ArmPilastrino_AreaTot_V() const;
    TDatiSoll_BaseElem SollBaseElem() const;
    void ScriviSollBaseElem(const TDatiSoll_BaseElem& s);
};
static_assert(TDatiOut_Elem::Soll_El_ProSIERC + sizeof(TDatiSoll_BaseElem) == TDatiOut_Elem::Dimensione);

// Instability result of a wall of the newer kind (29 bytes as stored).
#pragma pack(push, 1)
struct TPareteNew_DatiVer_Inst {
    float coeffSicOut = 0, lamdaOut = 0, lamdaResOut = 0, N_Out = 0, M_Inf_Out = 0, M_Sup_Out = 0;
    int32_t CodeError = 0;
    TBool EsitoOut;
};
#pragma pack(pop)
static_assert(sizeof(TPareteNew_DatiVer_Inst) == 29);

// Output of the check of a wall of the newer kind: one element result per
// check section and the block's overall outcome.
struct TOutputPSCA {
    std::vector<TDatiOut_Elem> DOP;
    bool PaCA_ArmMonoStrato = false; // not stored
    bool EsitoGen = false;
};

// Results of the newer concrete wall procedure at one limit state.
struct TPareteNew {
    bool Eseguita = false;
    TOutputPSCA DatiVer;
    bool Eseguita_Inst = false;
    TPareteNew_DatiVer_Inst DatiVer_Inst;

    void FileWrite(vantor::TFlusso& s) const;
    void FileRead(vantor::TFlusso& s);
    bool EsitoVerifiche(int64_t i) const;
    void Clear() { *this = TPareteNew{}; }
};

// Generic-shape wall results (921 bytes): run flag, then the 920-byte output
// whose first 13 bytes are its codes.
struct TPareteGen : vantor::TImmagineByte<921> {
    static constexpr std::size_t Eseguita = 0, Codici = 1;
    enum Codice {
        byte_Ris_Prog_Vert, byte_Ris_Prog_Orizz, byte_PercArmVert_Sup_PrescrNorm, byte_PercArmOrizz_Sup_PrescrNorm,
        byte_NotPossibleDispArmVert_Comptbl_PrescrNorm, byte_NotPossibleDispArmOrizz_Comptbl_PrescrNorm,
        byte_DiametroArmOrizz_Magg_DefUtente, byte_DiametroArmVert_Magg_DefUtente, byte_ControlloTensioneCls,
        byte_ControlloTensioneTau_yx, byte_ControlloTensioni, byte_InteraxArmOrizz_Minore_DefUtente,
        byte_InteraxArmVert_Minore_DefUtente
    };
    uint8_t Cod(Codice c) const { return Get<uint8_t>(Codici + c); }
    bool EsitoVerifiche() const;
    int Avvisi() const;
};

// Regular wall results (11,241 bytes): run flag, ten 1,124-byte piece
// entries. Files written before the section strains were kept hold
// 1,060-byte entries (10,601 bytes): they read into the first 1,060 bytes
// of each entry, the strains 0 (`DimSezPrimaDeformazioni`).
struct TPareteReg : vantor::TImmagineByte<11241> {
    static constexpr std::size_t DimSez = 1124, DimSezPrimaDeformazioni = 1060;
    static std::size_t OffSez(int numBlk); // 1..10
    bool EsitoVerifiche(int numBlk) const;
};

enum TTipoMuratura : uint8_t { TMuratura_Norm = 0, TMuratura_Tel, TMuratura_Arm, TMuratura_Arm_Tel, TMuratura_NL,
                               TMuratura_CS };

struct TParete {
    uint8_t Piano = 0;
    int16_t Telaio = 0, Travata = 0;
    float Spess = 0, H = 0, HTot = 0;
    bool ElemBase = false;
    vantor::TImmagineByte<102> VetHpia;
    uint8_t PianoTerra = 0, PiaEstrSup = 0, PiaEstrInf = 0;
    int16_t NumParBase = 0;
    float Luce = 0;
    int32_t Ni = 0, Nf = 0, PNi = 0, PNf = 0;
    vantor::TPoint3DS Pi, Pf, Pai, Paf;
    float ConIn = 0, ConFi = 0, ConIn3D = 0, ConFi3D = 0;
    uint8_t NatPilIn = 0, NatPilFi = 0, NatPilIn2 = 0, NatPilFi2 = 0;
    float ConVerIn = 0, ConVerFi = 0;
    TListaElem Elem;
    uint8_t AndaturaO = 0, AndaturaV = 0;
    uint8_t TipoElementoPGA = 0;
    TPGALamda PGALamda_Slv, PGALamda_Slc, PGALamda_SldRig, PGALamda_Slo, PGALamda_SldRes;
    float Cop = 0;
    bool ArmUniform = false, NodoPiedeFondazione = false;
    uint8_t EsitoVerifica = EV_None;
    uint8_t NumPezzi = 0;
    int64_t PosRisVer = 0;
    TPareteNew New_Slu, New_Slc, New_Sld;
    uint8_t Mater = MatCA;
    // Concrete.
    bool NewVer = false;
    bool Sismica = false;
    int32_t PresTravAcc = 0;
    vantor::TArrayChk<int32_t, 1, 100> vIndTravAcc;
    bool FormaGenerica = false;
    TPareteGen Ge_slu, Ge_slc, Ge_sld;
    bool ColonnaRegolare = false;
    uint8_t NumFori_M2 = 0, NumFerriNonLegati = 0;
    vantor::TImmagineByte<40> Luci_M2, Posizioni_M2, PosizioniFori;
    bool ZonaConf = false;
    TDatiArm Arm_Vert, Arm_Orizz;
    TDatiArmLegature Arm_Legature;
    TPareteReg Re_Slu, Re_Slc, Re_Sld;
    // Masonry.
    vantor::TImmagineByte<80> Luci;
    uint8_t TipoMuratura = TMuratura_Norm;
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0, Normativa_Tel = vantor::TNormativa::Norm0,
                       Normativa_NL = vantor::TNormativa::Norm0;
    vantor::TImmagineByte<3020> VerMurDM05;      // 20 x 151
    vantor::TImmagineByte<19500> VerMurDM08;     // 20 x 975 (three 325-byte parts)
    vantor::TImmagineByte<8220> VerMurTelDM08;
    vantor::TImmagineByte<3120> VerMurArm;       // 20 x 156
    vantor::TImmagineByte<3240> VerMurArmTel;
    vantor::TImmagineByte<8400> VerMurNLDM08;
    uint8_t VerMurNLDM08_NumFess = 0;
    vantor::TImmagineByte<1560> VerMurNLDM08_fess;
    vantor::TImmagineByte<162> VerMurNLCS;
    // Cross-laminated timber.
    TXlam Xlam;

    static void FileApri(bool azzeraFile) { FilePareti().Apri(azzeraFile); }
    static void FileChiudi() { FilePareti().Chiudi(); }
    static int64_t FileSize();
    void FileRead(int64_t numrec);
    void FileWrite(int64_t numrec);
    static void Truncate(int64_t numrec);

    void ScriviTesta(vantor::TFlusso& s) const;
    void LeggiTesta(vantor::TFlusso& s);
    void ScriviRisultati(vantor::TFlusso& s) const;
    void LeggiRisultati(vantor::TFlusso& s);
    // One walk over the result blocks for both directions.
    void TrasferisciRisultati(vantor::TFlusso& s, bool scrivi);

    void Clear();
    void AzzeraRisultatiVerifiche();
    bool EsitoVerifiche() const;
    bool EsitoVerificheBlocco(int numBlk) const;
    bool EsistonoSegnalazioniParete() const;
    // The first of the warning bytes of a regular-block piece entry (up to
    // byte 25): the detailing findings, after the damage state's codes.
    static constexpr std::size_t PrimoAvvisoPezzoRegolare = 14;
};

// Masonry piece rules. A limit-state block of the current rules passes
// when it was not run or none of its codes is set: slenderness, bending,
// sliding, vertical loads, out of plane, the damage-state pair when run and
// the diagonal cracking of an assessment.
// A masonry pier's shear checks write 6 where no combination gave it any
// shear: a pass ("Verifica riuscita in quanto il taglio agente è nullo"),
// not a failure. No other masonry check writes 6.
inline constexpr uint8_t CodMuraturaTaglioNullo = 6;
inline bool CodiceMuraturaFallito(uint8_t c) { return c != 0 && c != CodMuraturaTaglioNullo; }
bool EsitoVerificaMuraturaNtc(const uint8_t* parte325);
bool EsitoVerificaMuraturaArmataPezzo(const uint8_t* pezzo156);
bool EsitoVerificaMuraturaCodici(const uint8_t* pezzo151);

// ---------------------------------------------------------------------------
// Structural node.
#pragma pack(push, 1)
struct TNodoStru {
    int32_t NodoGlob = 0, Piano = 0, Nodo = 0, IndSef = 0, NumPilInf = 0, NumPilSup = 0;
    float xy_width = 0, xy_height = 0, roll = 0;
    TNodoStruQuad TraQuad1, TraQuad2, TraQuad3, TraQuad4;
    TBool Confinato;
    TNodoConfinato Confinamento_Slu, Confinamento_Slc, Confinamento_Sld;
    TNodoAmpl GerRes;
    TBool StaffePilSup;
    TPGALamda PGALamda_slv, PGALamda_Slc, PGALamda_SldRig, PGALamda_SldRes;
    TNodoVerDiamTravi VerDiamTravi;
    uint8_t EsitoVerifica = EV_None;

    static void FileApri(bool nuovo) { FileNodiStru().Apri(nuovo); }
    static void FileChiudi() { FileNodiStru().Chiudi(); }
    static int64_t FileSize();
    void FileRead(int64_t index);
    void FileWrite(int64_t index);

    void Clear() { *this = TNodoStru{}; }
    void AzzeraRisultatiVerifiche();
    bool EsitoVerifiche() const;
    bool EsistonoSegnalazioni() const;
    float Altezza() const;
    float BMaxTraX() const;
    float BMinTraX() const;
    float BMaxTraY() const;
    float BMinTraY() const;
    float HMaxTraX() const;
    float HMinTraX() const;
    float HMaxTraY() const;
    float HMinTraY() const;
    int32_t NumTra() const;
    uint8_t Mater() const { return GerRes.Mater; }
    int32_t NumMater() const { return GerRes.NumMater; }
};

// Beam line.
struct TTravata_Campata_Par {
    int16_t Num = 0, Pia = 0;
};
struct TTravata_Campata {
    uint8_t TipoTra = 0;
    int16_t Campata = 0;
    TBool InvCampata;
    char16_t MaterTrav = 0;
    float bt = 0, ht = 0;
    TTravata_Campata_Par ParInf, ParSup;
    float DeltaZi = 0, DeltaZf = 0;
};
struct TTravata_Appoggio {
    float LuTrOriz = 0, LuTrReal = 0;
    int32_t NuPil = 0, ImpPil = 0;
    float Dimpin = 0, Dimpsu = 0;
    uint8_t NatPilIn = 0, NatPilSu = 0, FilFis = 0;
    float DimTraOrt = 0;
};
#pragma pack(pop)
static_assert(sizeof(TNodoStru) == 1067);
static_assert(sizeof(TTravata_Campata) == 30 && sizeof(TTravata_Appoggio) == 31);

struct TTravata {
    int32_t Piano = 0, NumTel = 0, Ncamp = 0;
    float Angolo = 0;
    bool eSer = false, eTbs1 = false, eTbs2 = false, eTbs3 = false;
    float Cop = 0;
    std::vector<TTravata_Campata> Campate;
    std::vector<TTravata_Appoggio> Appoggi;
    uint8_t EsitoVerifica = EV_None;
    uint8_t CodErrCampNonVer = 0;

    static void FileApri(bool nuovo) { FileTravate().Apri(nuovo); }
    static void FileChiudi() { FileTravate().Chiudi(); }
    static int64_t FileSize();
    void FileRead(int64_t index);
    void FileWrite(int64_t index);
    void ScriviCorpo(vantor::TFlusso& s) const;
    void LeggiCorpo(vantor::TFlusso& s);
    void Clear() { *this = TTravata{}; }
};
bool TravataConTbs(const TTravata& t);

// Column table entry.
struct TTabPil {
    int32_t Piano = 0, Filo = 0;
    std::vector<int16_t> Lista;

    static void FileApri(bool nuovo) { FileTabPil().Apri(nuovo); }
    static void FileChiudi() { FileTabPil().Chiudi(); }
    static int64_t FileSize();
    void FileRead(int64_t index);
    void FileWrite(int64_t index);
    // On a stream of the column-table file that the caller opened.
    void FileRead(TFileRisultati& f, int64_t index);
    void FileWrite(TFileRisultati& f, int64_t index);
    void ScriviCorpo(vantor::TFlusso& s) const;
    void LeggiCorpo(vantor::TFlusso& s);
    void Clear() { *this = TTabPil{}; }
};

// ---------------------------------------------------------------------------
// Rafts, plinths and infills: records of other subsystems' typed files,
// reached through their bytes.
struct TPLatea : vantor::TImmagineByte<4671> {
    // Field offsets: Piano, NumPla, Spess, Angolo, EsitoVerifica, Nuova_Verifica,
    // three TPGALamda, Mater, then the concrete results (or the panel's TXlam).
    static constexpr std::size_t Piano = 0, NumPla = 1, Spess = 5, Angolo = 9, EsitoVerifica = 13,
                                 Nuova_Verifica = 14, PGALamda_slv = 15, PGALamda_slc = 63, PGALamda_sld = 111,
                                 Mater = 159, Slu = 160, Slc = 169, Sld = 178, Sle = 187, PortFondSlu = 385,
                                 PortFondSlc = 1805, PortFondSld = 3225, CedSLD = 4645, Xlam = 160;
    static constexpr std::size_t DimSlu = 9, DimCedimentoSL = 66;
    // Blocks `Slu`, `Slc`, `Sld` (TPlateaSlu): the run flag, then the offset
    // of the block's entry in ".PlateeRis" (-1: none).
    bool Eseguita(std::size_t blocco) const { return GetBoolean(blocco); }
    int64_t NumPosRisultati(std::size_t blocco) const { return Get<int64_t>(blocco + 1); }
    void SetRisultati(std::size_t blocco, bool eseguita, int64_t NumPosRisultati)
    {
        SetBoolean(blocco, eseguita);
        Set<int64_t>(blocco + 1, NumPosRisultati);
    }
    void AzzeraRisultatiVerifiche();
    // `esitoSlu`: the current plate output's outcome (TPlateaSlu.EsitoVerifiche).
    bool EsitoVerifiche(bool esitoSluUscitaCorrente) const;
    TXlam LeggiXlam() const;
    void ScriviXlam(const TXlam& x);
};

// The code records of the current plate output (two records of 35 bytes).
struct TRecordCodiciErrorPia : vantor::TImmagineByte<35> {
    enum Codice {
        ByteControlloFlessioni, ByteVerSLU_X, ByteQuantArm_MaggPrescrNorm_X, ByteFiProg_X_Magg_DefUtente,
        ByteVerSLE_Fess_RR_X, ByteVerSLE_Fess_FF_X, ByteVerSLE_Fess_QP_X, ByteVerSLE_TensEs_RR_X,
        ByteVerSLE_TensEs_FF_X, ByteVerSLE_TensEs_QP_X, ByteVerSLU_Y, ByteQuantArm_MaggPrescrNorm_Y,
        ByteFiProg_Y_Magg_DefUtente, ByteVerSLE_Fess_RR_Y, ByteVerSLE_Fess_FF_Y, ByteVerSLE_Fess_QP_Y,
        ByteVerSLE_TensEs_RR_Y, ByteVerSLE_TensEs_FF_Y, ByteVerSLE_TensEs_QP_Y, ByteVerTaglio,
        ByteControlloSpessorePia, ByteControlloFiStaffa, ByteVerSLD_X, ByteVerSLD_YY, ByteVerTAGLIO_SLD,
        Byte_Ver_Punz
    };
    uint8_t Cod(Codice c) const { return Get<uint8_t>(c); }
    void SetCod(Codice c, uint8_t v) { Set<uint8_t>(c, v); }
};
bool TPlateaSlu_EsitoVerifiche(bool eseguita, const TRecordCodiciErrorPia& pia, const TRecordCodiciErrorPia& blSec);

// Plinth check record (934,362 bytes) through its bytes.
namespace plinto {
constexpr std::size_t Dimensione = 934362, DimBlocco = 311380;
constexpr std::size_t PGALamda[3] = {77, 125, 173};
constexpr std::size_t Esito = 221, TipoPlinto = 15;
constexpr std::size_t Blocchi[3] = {222, 311602, 622982};
// Positions of the codes inside a limit-state block's results (after its run
// flag): cap ultimate, pile ultimate, cap serviceability, pile serviceability.
constexpr std::size_t CodiciSluCapo[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::size_t CodiciSluPali[8] = {11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::size_t CodiciSleCapo[12] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr std::size_t CodiciSlePali[6] = {31, 32, 33, 34, 35, 36};
} // namespace plinto
void AzzeraRisultatiPlinto(uint8_t* record);
bool EsitoVerificaBloccoPlinto(const uint8_t* blocco);
bool EsitoVerifichePlinto(const uint8_t* record);
bool EsitoVerificaSlePlinto(const uint8_t* record);
int CategoriaTipoPlinto(const uint8_t* record);

// Infill check record: count at byte 34, up to four 320-byte entries from 38.
bool EsitoVerificaTamponamento(const uint8_t* record, std::size_t dimensione);

// ---------------------------------------------------------------------------
// Regional building-data records.
enum TDatiSierc_TipoElem : uint8_t {
    TDatiSierc_TipoElem_None = 0, TDatiSierc_TipoElem_PilCen, TDatiSierc_TipoElem_PilSuX,
    TDatiSierc_TipoElem_PilSuY, TDatiSierc_TipoElem_PilAng, TDatiSierc_TipoElem_PiaTraIntX,
    TDatiSierc_TipoElem_PiaTraEstX, TDatiSierc_TipoElem_PiaTraIntY, TDatiSierc_TipoElem_PiaTraEstY,
    TDatiSierc_TipoElem_CopTraIntX, TDatiSierc_TipoElem_CopTraEstX, TDatiSierc_TipoElem_CopTraIntY,
    TDatiSierc_TipoElem_CopTraEstY, TDatiSierc_TipoElem_Parete
};
struct TDatiSierc_Elem {
    int32_t IndVer = 0;
    uint8_t TipoElem = TDatiSierc_TipoElem_None;
    bool operator==(const TDatiSierc_Elem&) const = default;
};
struct TDatiSierc {
    int32_t Versione = 2;
    bool InputEseguito = false;
    int32_t NumPianiInt = 0, NumCombNoSism = 0, NumCombSismX = 0, NumCombSismY = 0;
    std::vector<TDatiSierc_Elem> VetCampate, VetColonne, VetPareti;

    void Azzera();
    void Scrive(const std::filesystem::path& nome);
    void Legge(const std::filesystem::path& nome);
    void Scrive() { Scrive(NomeFileLavoro(".DatiSierc")); }
    void Legge() { Legge(NomeFileLavoro(".DatiSierc")); }
    // `controlloRegolaritaAttivo`: the regularity check of the check preferences.
    void ControllaInput(int32_t numPiani, bool valutazione, bool controlloRegolaritaAttivo,
                        std::vector<std::string>& lista, bool& errore) const;
};
struct TDatiDorarCA {
    int32_t Versione = 1;
    bool InputEseguito = false;
    int32_t NumTelaio1 = 0, NumTelaio2 = 0;

    void Azzera();
    void Scrive(const std::filesystem::path& nome);
    void Legge(const std::filesystem::path& nome);
    void Scrive() { Scrive(NomeFileLavoro(".DatiDorarCA")); }
    void Legge() { Legge(NomeFileLavoro(".DatiDorarCA")); }
    void ControllaInput(bool& errore) const { errore = false; }
};

// ---------------------------------------------------------------------------
// Solver-node identity and equivalent bars.
struct TNodiSef {
    // Per node (1-based, entry 0 unused) the master node it is bound to (0 =
    // none); per master its kind; per member its two nodes.
    std::vector<int32_t> MasterDelNodo;
    std::vector<uint8_t> TipoMaster;
    std::vector<int32_t> NodoIAsta, NodoFAsta;
};
int32_t NodoOMasterSef(const TNodiSef& sef, int flag, int32_t nodo);
bool StessoNodoSef(const TNodiSef& sef, int flag1, int32_t n1, int flag2, int32_t n2);
bool AstaToccaNodoSef(const TNodiSef& sef, int32_t asta, int flag, int32_t nodo);

struct TBarreEquivalentiRinforzo {
    int32_t Num = 0;
    struct TBarra {
        float x = 0, y = 0, valore = 0;
    };
    vantor::TArrayChk<TBarra, 0, 100> Barre;
};
void AggiungiBarraEquivalente(float x, float y, float valore, TBarreEquivalentiRinforzo& lista);

// ---------------------------------------------------------------------------
// Member rebar input and foundation nodes, through what they need of the
// building model (the program implements these interfaces over the model).

// Rebar record of a member at a section (26,260 bytes): ten bar groups, group
// g (1..10) at byte 214 + 2,105 (g - 1): a bar count, then up to 100 bars of
// 20 bytes (x, y singles, diameter byte in mm).
struct TFerriAsta : vantor::TImmagineByte<26260> {
    struct TBarra {
        float x = 0, y = 0;
        uint8_t diametro = 0;
    };
    static std::size_t OffGruppo(int g);
    uint8_t NumBarre(int g) const { return Get<uint8_t>(OffGruppo(g)); }
    TBarra Barra(int g, int i) const; // i = 1..100
    void SetBarra(int g, int i, const TBarra& b);
};

class IModelloArmature {
public:
    virtual ~IModelloArmature() = default;
    virtual bool ePilHZero(int piano, int num) const = 0;
    virtual int FiloAsta(int piano, int num) const = 0;
    virtual int PianoPilRifTipH0(int filo) const = 0;
    // The member at fixed line `filo` between storey `piano` and the one below.
    virtual int PosAsta(int filo, int piano) const = 0;
    virtual bool PresenzaFerri(int piano, int num) const = 0;
    virtual bool ValutazionePGA() const = 0;
    virtual uint8_t TipoAnalisi() const = 0; // 2 = non-linear static
    virtual void GetFerri(int piano, int num, int sezione, TFerriAsta& f) const = 0;
    virtual int PoligoniStaffe(int piano, int num, int sezione, vantor::TMatPointS& poligoni) const = 0;
};
void RisolviAstaArmature(const IModelloArmature& m, int piano, int num, int& pianoRis, int& numRis);
bool FerriContano(const IModelloArmature& m, int piano, int num);
bool LeggiArmatureAsta(const IModelloArmature& m, int piano, int num, int sezione, TFerriAsta& f);
bool EsistonoArmatureAsta(const IModelloArmature& m, int piano, int num);
int LeggiPoligoniStaffeAsta(const IModelloArmature& m, int piano, int num, vantor::TMatPointS& poligoni,
                            int sezione);

class IModelloFondazione {
public:
    virtual ~IModelloFondazione() = default;
    virtual int NumeroVincolo(int piano, int nodo) const = 0;
    virtual bool HaVincoli(int piano, int nodo) const = 0;
    // Section-type letters of the members converging at the node.
    virtual std::vector<char16_t> FormeAsteConvergenti(int piano, int nodo) const = 0;
    // Whether a converging solver plate belongs to a foundation panel.
    virtual bool PiastraDiFondazioneConvergente(int piano, int nodo) const = 0;
};
bool NodoDiFondazione(int piano, int nodo, const IModelloFondazione& m);

} // namespace checkdata
