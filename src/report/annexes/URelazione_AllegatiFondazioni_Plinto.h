#pragma once
// One plinth record of ".Plinti" as the foundation annex prints it, and what
// its three writers share: the record's reading and the one line that
// stands for the chapters when the records cannot be used (in
// URelazione_AllegatiFondazioni.cpp), the plinth chapter
// (URelazione_AllegatiFondazioni_Plinti.cpp) and the pile chapter
// (URelazione_AllegatiFondazioni_Pali.cpp); the text and table helpers of
// the annex and the context of a chapter: the code, the preferences asked,
// the plinths read.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "prefs/UCampiPiano.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"

namespace report {

namespace FndOff = checks::ris_plinto;
namespace FndPalo = checks::ris_plinto::palo;
namespace FndMic = checks::ris_plinto::palo::microp;
namespace FndDom = checks::ris_plinto::palo::dominio;
namespace FndPref = prefs::plinti;
namespace FndDis = checks::ris_plinto::disegno;

// ---------------------------------------------------------------------------
// One plinth record as the chapters print it: the head and the results of
// the base envelope, copied out of the packed record field by field.

struct TTuboMicropaloFnd {
    bool Eseguita = false;
    float Spessore = 0, Nsd = 0, Msd = 0, NRd = 0, MRd = 0, CsPreFle = 0, Vsd = 0, VRd = 0, CsTaglio = 0;
    float Ncr = 0, CsInstabilita = 0;
    uint8_t CodPreFle = 0, CodTaglio = 0, CodInstabilita = 0;
    // The points A to E of the tube's moment - axial force domain (M, N as
    // fractions of Mpl,Rd and Npl,Rd; none kept in a record written before).
    bool ConDominio = false;
    float Dominio_Sez_Comp[10] = {};   // MA, NA, MB, NB, MC, NC, MD, ND, ME, NE
};

struct TTermineFnd {   // a sliding or bearing-capacity term
    float Agente = 0, Resistente = 0, Ammissibile = 0, Cs = 0;
    bool Eseguita = false, Esito = false;
    uint8_t Cod = 0;
    // The bearing-capacity factors of the governing combination, when the
    // run kept them after the term (a bearing term only).
    bool ConFattori = false;
    checks::TRisPortanzaCompatta Fattori;
};

struct TPlintoFnd {
    int Numero = 0;   // position in the file, from 1
    uint8_t Origine = 0, Piano = 0;
    int32_t Elemento = 0, NumTipo = 0, Colonna = 0, PrimoPalo = 0;
    float PianoX = 0, PianoY = 0;
    bool Eseguito = false;   // the base envelope's block was run
    uint8_t Codici[37] = {};
    // Results.
    int32_t Tipo = 0;
    uint8_t TipologiaPali = 0;
    int32_t Ax_R = 0, Bx_Ra = 0, By = 0, Hc = 0, Base1 = 0, Alt1 = 0;
    int32_t Ang = 0;  // plan rotation the check turned the piles by, degrees
    float Ay_Rp = 0, BaseFittX = 0, BaseFittY = 0, AltFittX = 0, AltFittY = 0;
    uint8_t CodeErrorSlu = 0, CodeErrorFlessione = 0, CodeErrorTaglio = 0;
    float Nsoll = 0, Momsoll = 0, Coeff_sicSez = 0, N_Res = 0, Mom_res = 0, AfPlinto1 = 0;
    float Aft = 0, Afc = 0, AfTag = 0, Vd = 0, Tau_Vrd = 0, CsTaglioX = 0, CsTaglioY = 0;
    float MomsollX = 0, MomsollY = 0, Mom_resX = 0, Mom_resY = 0, CsSezX = 0, CsSezY = 0;
    float Aftx = 0, Afty = 0, Afcx = 0, Afcy = 0, Vdx = 0, Vdy = 0, VrdX = 0, VrdY = 0, AfTagX = 0, AfTagY = 0;
    float KtMax = 0;
    // Damage limit of the cap and its piles.
    float FcdSld = 0, MomsollSld = 0, MomResSld = 0, CsSezSld = 0, KtMaxSld = 0;
    bool EsitoSld = false;
    // Service of a cap: moment, concrete and steel stress, limits, factor, code.
    float MomMax[3] = {}, SigmaC[3] = {}, SigmaS[3] = {}, LimC[3] = {}, LimS[3] = {}, CsTens[3] = {};
    uint8_t CodTens[3] = {};
    // Service of a direct footing per direction (0 X, 1 Y).
    float Mmax[2][3] = {}, SigmaCD[2][3] = {}, SigmaSD[2][3] = {}, CsTensD[2][3] = {}, CsFessD[2][3] = {};
    double Wk[2][3] = {};
    float WkLim[3] = {};
    uint8_t CodFess[3] = {};   // a cap's tie: the crack code of each service set
    bool EsitoTensD[2][3] = {}, EsitoFessD[2][3] = {};
    TTermineFnd Slitt[2], Qlim[2];   // [0] short term, [1] long term
    TTermineFnd QlimDanno[2];   // the damage-limit terms of a footing
    // Socket.
    bool Bicchiere = false;
    int32_t TipoParete = 0, BxB = 0, ByB = 0, HbB = 0, SB = 0;
    float CopBic = 0, GiuntoB = 0, NBic[4] = {}, TBic[4] = {}, MBic[4] = {};
    float NsdOrB = 0, NrdOrB = 0, NsdVerXB = 0, NrdVerXB = 0, NsdVerYB = 0, NrdVerYB = 0, AfOri = 0, AfVerX = 0,
          AfVerY = 0, CoeffSicB = 0;
    bool EsitoB = false;
    uint8_t CodBSlu = 0, CodBRes = 0;
    // Piles.
    float NmaxCalcolo = 0, Qb = 0, Ql = 0, Qu = 0, Efficienza = 0, CsQlim = 0, TagliomaxH = 0, Hult = 0, CsHult = 0;
    uint8_t CodQlim = 0, CodHult = 0, CodCritico = 0, CodPF = 0, CodTaglioPalo = 0, CodPFSld = 0;
    float NsdCritico = 0, Pk = 0, CsCritico = 0, Lambda = 0, CopPalo = 0;
    // The partial factors of the governing axial and lateral checks (the
    // sets as checks::TInsiemeFattoriGeo); `FattoriTenuti` false in a record
    // written before they were kept.
    bool FattoriTenuti = false;
    uint8_t InsiemeVerticale = 0, InsiemeTrasversale = 0;
    float GammaRBase = 0, GammaRLaterale = 0, GammaRTrazione = 0, GammaT = 0;
    // The correlation factor ξ of the lateral capacity (0: not kept, a
    // record written before or a check that takes none).
    float XiTrasversale = 0;
    // The pile's critical length (cm, 0 in a record written before it was
    // kept), its behaviour (flexible when Lc <= L) and the horizontal
    // subgrade modulus of the shaft (daN/cm³, 0 when not stored).
    float Lc = 0, Kh = 0;
    bool Flessibile = false;
    // The installation kind the check ran with: 0 bored, 1 driven, -1 in a
    // record written before the check kept it.
    int TipoPalo = -1;
    // The kinematic actions of the first ultimate combination at the pile
    // head (soil resultants along X and Y, daN; the head moments from them,
    // daN·cm) and the kinematic moments of the layer interfaces the check
    // added to the actions along the pile (none kept in a record written
    // before them).
    float PhX = 0, PhY = 0, MomPhX = 0, MomPhY = 0;
    // Whether the head push was worked out (0 not, 1 in the range of its
    // expression, 2 outside it) and its 1 − 0.01·D·Kh·L³/EJ.
    uint8_t StatoCinematicheTesta = 0;
    float DenominatoreCinematico = 0;
    checks::TCinematichePaloRecord Cinematiche;
    uint8_t FiArmLong = 0, FiStaffe = 0;
    int32_t NumFerri = 0;
    float SezSlu = 0, Nsd = 0, MsdX = 0, MsdY = 0, NrdSlu = 0, MrdXSlu = 0, MrdYSlu = 0, CsSlu = 0;
    float SigmaClsTA = 0, SigmaFeTA = 0; // the shaft's governing stresses under allowable stresses
    float SezSld = 0, NsdSld = 0, MsdXSld = 0, MsdYSld = 0, NrdSld = 0, MrdXSld = 0, MrdYSld = 0, CsSld = 0;
    std::vector<float> Z, VsdXp, VsdYp, VrdP, CsP;
    // The lower stretch of a pile whose bars are not uniform (none kept,
    // `Inferiore` false, for a uniform pile or a record written before):
    // its length and bars, the governing rows of the ultimate and damage
    // limit sets and of the three service combinations.
    bool Inferiore = false;
    int32_t LunghInf = 0, NumFerriInf = 0;
    float SezSluInf = 0, NsdInf = 0, MsdXInf = 0, MsdYInf = 0, NrdSluInf = 0, MrdXSluInf = 0, MrdYSluInf = 0,
          CsSluInf = 0;
    float SigmaClsTAInf = 0, SigmaFeTAInf = 0;  // its governing stresses under allowable stresses
    float SezSldInf = 0, NsdSldInf = 0, MsdXSldInf = 0, MsdYSldInf = 0, NrdSldInf = 0, MrdXSldInf = 0, MrdYSldInf = 0,
          CsSldInf = 0;
    float NSleInf[3] = {}, MxSleInf[3] = {}, MySleInf[3] = {}, SigmaCPInf[3] = {}, SigmaSPInf[3] = {},
          CsSlePInf[3] = {}, ZSleInf[3] = {};
    float LZonaCritica = 0, PassoCritico = 0, Passo = 0;
    TTermineFnd Compressione, CompressioneSld;
    bool QlimSldEseguita = false;
    float QlimSld[5] = {};   // Qsd, Qb, Ql, Qu, Sq
    uint8_t CodQlimSld = 0;
    // Service of a pile: N, Mx, My, stresses, factor, code, depth.
    bool SlePalo[3] = {};
    float NSle[3] = {}, MxSle[3] = {}, MySle[3] = {}, SigmaCP[3] = {}, SigmaSP[3] = {}, CsSleP[3] = {}, ZSle[3] = {};
    uint8_t CodSleP[3] = {};
    bool Micropalo = false;
    float DCamicia = 0, CsCapacitaMicro = 0;
    // Service stresses of a micropile per combination: grout and tube (at
    // the pressed and at the other fibre) under the governing N and M, the
    // limits and the factor the check took, its code.
    struct TSleMicropaloFnd {
        bool Eseguita = false;
        float Spessore = 0, N = 0, M = 0, SigmaC = 0, SigmaSMax = 0, SigmaSMin = 0, LimC = 0, LimS = 0, Cs = 0;
        uint8_t Cod = 0;
    } SleMicro[3];
    TTuboMicropaloFnd TuboSlu, TuboSld;

    // The actions of every load combination, family by family (the run's
    // order: rare, frequent, quasi-permanent, A2, damage A1, A2, ultimate A1).
    std::array<checks::TAzioniCombinazioniPlinto, checks::NumFamiglie> Azioni;
    // The actions along the most stressed pile, by group of the record (1
    // ultimate A1, 2 rare, 3 frequent, 4 quasi-permanent, 5 A2, 6 and 7
    // damage limit A1 and A2).
    std::array<checks::TAzioniLungoPaloGruppo, 7> Lungo;
    // The settlements of the characteristic, frequent and quasi-permanent
    // combinations (cm): immediate, consolidation, total, pile shortening.
    float CedIst[3] = {}, CedConsol[3] = {}, Cedtot[3] = {}, CedPaloAccorc[3] = {};
    // What the plinth sheet keeps besides the check's own fields.
    int32_t Cx = 0, Cy = 0, Ht_Hb = 0, Hs = 0;
    float Cop = 0;

    bool SuPali() const { return Tipo >= 1 && Tipo <= 10; }
    bool Diretto() const { return Tipo == 11 || Tipo == 12; }
    bool Fondazione() const { return SuPali() || Tipo == 13; }
    bool SezionePalo() const { return NumFerri > 0 && !Z.empty(); }
};

// The plinths of the run, or why they cannot be printed (the line that
// stands for the chapter; empty when they can): `plinti`, when given, gets
// those whose block ran.
std::string MotivoRecordPlintiFnd(const nubrel::TInputMovra& m, std::vector<TPlintoFnd>* plinti);

// Text and table helpers of the annex.
std::string NumFnd(double v);
std::string Num0Fnd(double v);
std::string IntFnd(int32_t v);
std::string EsitoFnd(bool ok);
// A safety factor as printed: "-" for a factor of no demand (the run
// stores 10,000) or one no check produced.
std::string CsFnd(float s);
void LineaFnd(const std::string& t, bool grassetto = false, int allineamento = 3);
void LegendaFnd(std::initializer_list<const char*> righe);
// A legend whose quantities are grouped under a name, their colons in one
// column (see its definition).
void LegendaGruppiFnd(std::initializer_list<const char*> righe);

// The chapter's tables: at the table size, the first column bold.
constexpr TStileTabellaRel StileFnd{true};

// A table written from its header and rows, opened only when it has rows to
// show (its heading and legend come first through `apri`). The row is the
// table's own: header rows written over the column heads (`prima`) and rows
// written between the others (the domain of a micropile) fill it too.
class TTabellaFnd : public TTabellaRigaRel {
public:
    TTabellaFnd(std::vector<int> larghezze, std::vector<std::string> intestazione, bool gen = false)
        : TTabellaRigaRel(ColonneRel(larghezze), StileFnd), larghezze_(std::move(larghezze)),
          intestazione_(std::move(intestazione)), gen_(gen)
    {
    }
    void Riga(const std::vector<std::string>& celle)
    {
        Apri();
        ScriviCelle(celle, false);
    }
    // Opens the table; `prima` writes header rows above the column heads.
    void Apri(const std::function<void(TTabellaRigaRel&)>& prima = {})
    {
        if (Aperta())
            return;
        TTabellaRigaRel::Apri();
        if (prima)
            prima(*this);
        ScriviCelle(intestazione_, true);
    }

private:
    void ScriviCelle(const std::vector<std::string>& celle, bool intest)
    {
        auto& riga = static_cast<TTabellaRigaRel&>(*this);
        for (std::size_t c = 0; c < larghezze_.size(); ++c)
            riga[c] = c < celle.size() ? celle[c] : std::string();
        if (!intest)
            AdattaCelleAColonneFnd(riga, larghezze_);
        Scrivi(intest, false, gen_ && intest);
    }
    std::vector<int> larghezze_;
    std::vector<std::string> intestazione_;
    bool gen_ = false;
};

struct TContestoFnd {
    const nubrel::TInputMovra& M;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    bool Slv = true;         // the ultimate state of the seismic codes: life safety
    bool SldRichiesto = false;
    bool TensioniAmmissibili = false; // the project's method: the records hold stresses, not resistances
    bool Tensioni[3] = {}, Fessure[3] = {};
    bool ArmaturaUniforme = true;
    bool ForzeCinematiche = false;   // the kinematic actions on the piles asked
    // "Progetto plinto in campo elastico" reached the run's bending design
    // (limit states, not an assessment): the resisting moment printed is
    // the bars' first-yield one.
    bool CampoElastico = false;
    float CsMinQlim = 1;
    std::vector<TPlintoFnd> Plinti;

    explicit TContestoFnd(const nubrel::TInputMovra& m) : M(m)
    {
        Normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        Slv = Normativa == vantor::TNormativa::DM2008 || Normativa == vantor::TNormativa::DM2018;
        TensioniAmmissibili = m.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica != 0;
        const auto& pr = checkdata::PreferenzeVerifiche();
        SldRichiesto = Slv && pr.Sld.EseguiResistenza;
        const uint8_t* b = pr.Plinti.b;
        const std::size_t blocchi[3] = {FndPref::Sle_Rara, FndPref::Sle_Freq, FndPref::Sle_Perm};
        for (std::size_t k = 0; k < 3; ++k) {
            Tensioni[k] = b[blocchi[k] + FndPref::TensioniEse] != 0;
            Fessure[k] = b[blocchi[k] + FndPref::Fessurazione] != 0;
        }
        ForzeCinematiche = b[FndPref::Slu_ComputaForzeCinematiche] != 0;
        ArmaturaUniforme = b[FndPref::Palo_ArmUniforme] != 0;
        CampoElastico = !TensioniAmmissibili && b[FndPref::Prog_Camp_El] != 0 && !checkdata::ValutazionePGAModello(m);
        float cs = 0;
        std::memcpy(&cs, b + FndPref::Slu_CoeffSic_QlimV_Pali, sizeof cs);
        CsMinQlim = cs > 0 && std::isfinite(cs) ? cs : 1.0f;
    }
    // The plinths of the ticked storeys whose kind `tipo` accepts.
    template <class F>
    std::vector<const TPlintoFnd*> Scegli(F tipo) const
    {
        std::vector<const TPlintoFnd*> v;
        for (const auto& p : Plinti)
            if (tipo(p) && PianoStampato(p.Piano))
                v.push_back(&p);
        return v;
    }
    const vantor2::TTipologiaPlinti* Tipologia(const TPlintoFnd& p) const
    {
        if (p.NumTipo < 1 || p.NumTipo > M.EditorTipologiePlinti.numTipi())
            return nullptr;
        return &M.EditorTipologiePlinti.getTipo(p.NumTipo);
    }
    std::string NomeCls(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t && t->NumMatCls >= 1 && t->NumMatCls <= 10 ? M.EditorMateriali.Cls(t->NumMatCls).Nome : "-";
    }
    std::string NomeAcciaio(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t && t->NumMatAcc >= 1 && t->NumMatAcc <= 10 ? M.EditorMateriali.AcciaioArm(t->NumMatAcc).Nome : "-";
    }
    std::string NomeAcciaioCarpenteria(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        if (!t || t->NumMatAccCarp < 1 || t->NumMatAccCarp > 10)
            return "-";
        return M.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, t->NumMatAccCarp).Nome;
    }
    std::string NomeColonna(const TPlintoFnd& p) const
    {
        const auto& c = *M.ColonneStratigrafiche;
        return p.Colonna >= 1 && p.Colonna <= c.numColonne() ? c.getColonna(p.Colonna).Nome : "-";
    }
    int LunghezzaPalo(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t ? t->LunghezzaPalo : 0;
    }
    bool Iniettato(const TPlintoFnd& p) const
    {
        const auto* t = Tipologia(p);
        return t && t->CategoriaPalo == vantor2::TTipologiaPlinti::PaloResina;
    }
    std::string TitoloUltimo() const
    {
        return Slv ? "Verifiche Stati Limite Salvaguardia della Vita" : "Verifiche Stati Limite Ultimi";
    }
};

std::string DescrizioneTipologia(const TPlintoFnd& p);
// The plinth's identifier in the pile tables: the fixed line of a plinth
// under a node, the number of its first pile otherwise.
std::string FiloPaloFnd(const TPlintoFnd& p);
const char* NomeCombinazioneFnd(std::size_t k);
// A title row: one text across the table.
void RigaTitoloAzioniFnd(TTabellaRigaRel& t, int colonne, const std::string& testo);

} // namespace report
