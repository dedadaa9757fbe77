#include "modules/ovrum/UOvrumListe.h"

#include <cstdio>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "platform/vantor2/Materiali.h"

namespace ovrum {

namespace {

using report::TStatiLimite;
using VStr = std::vector<std::string>;

const VStr& Legno5()
{
    static const VStr v = {"Resistenza normale", "Resistenza tangenziale", "Deformabilità", "Euleriana", "Svergolamento"};
    return v;
}

// One item of a list: the cells that tick it (any that ran).
struct TCella {
    report::TFamigliaRiepilogo f;
    report::TStatoLimiteRiepilogo s;
    std::vector<report::TVerificaRiepilogo> v;
};

std::vector<TCella> CelleLista(int famiglia, int tipo, bool danno)
{
    using namespace report;
    const auto SLV = SR_SLV, SLC = SR_SLC, SLD = SR_SLD, SLO = SR_SLO;
    switch (famiglia) {
    case FL_CA:
        switch (tipo) {
        case TL_Travi:
            if (!danno)
                return {{FR_TraveCA, SLV, {VR_FlessComp}}, {FR_TraveCA, SLV, {VR_Taglio, VR_TaglioSis}},
                        {FR_TraveCA, SLV, {VR_Torsione}}, {FR_TraveCA, SLV, {VR_TaglioTorsione}},
                        {FR_TraveCA, SLV, {VR_Duttilita}}, {FR_TraveCA, SLC, {VR_Duttilita}}};
            return {{FR_TraveCA, SLD, {VR_FlessComp}}, {FR_TraveCA, SLD, {VR_Taglio, VR_TaglioSis}},
                    {FR_TraveCA, SLD, {VR_Duttilita}}, {FR_TraveCA, SLO, {VR_Duttilita}}};
        case TL_Pilastri:
            if (!danno)
                return {{FR_PilastroCA, SLV, {VR_FlessComp}}, {FR_PilastroCA, SLV, {VR_FlessRett}},
                        {FR_PilastroCA, SLV, {VR_Taglio, VR_TaglioSis}}, {FR_PilastroCA, SLV, {VR_Torsione}},
                        {FR_PilastroCA, SLV, {VR_TaglioTorsione}}, {FR_PilastroCA, SLV, {VR_Duttilita}},
                        {FR_PilastroCA, SLC, {VR_Duttilita}}};
            return {{FR_PilastroCA, SLD, {VR_FlessComp}}, {FR_PilastroCA, SLD, {VR_FlessRett}},
                    {FR_PilastroCA, SLD, {VR_Taglio, VR_TaglioSis}}, {FR_PilastroCA, SLD, {VR_Duttilita}},
                    {FR_PilastroCA, SLO, {VR_Duttilita}}};
        case TL_Pareti:
            if (!danno)
                return {{FR_PareteCA, SLV, {VR_FlessComp}}, {FR_PareteCA, SLV, {VR_Taglio, VR_TaglioSis}},
                        {FR_PareteCA, SLV, {VR_PrexFlex}}, {FR_PareteCA, SLV, {VR_Duttilita}},
                        {FR_PareteCA, SLC, {VR_Duttilita}}};
            return {{FR_PareteCA, SLD, {VR_FlessComp}}, {FR_PareteCA, SLD, {VR_Taglio, VR_TaglioSis}},
                    {FR_PareteCA, SLD, {VR_Duttilita}}, {FR_PareteCA, SLO, {VR_Duttilita}}};
        case TL_Platee:
            if (!danno)
                return {{FR_Platea, SLV, {VR_FlessRett}}, {FR_Platea, SLV, {VR_Taglio}}};
            return {{FR_Platea, SLD, {VR_PrexFlex}}, {FR_Platea, SLD, {VR_Taglio}}};
        default:
            return {};
        }
    case FL_Acciaio: {
        if (danno || (tipo != TL_Travi && tipo != TL_Pilastri))
            return {};
        const auto f = tipo == TL_Pilastri ? FR_PilastroME : FR_TraveME;
        const std::vector<TVerificaRiepilogo> res = {VR_FlessComp, VR_FlessRett, VR_Taglio, VR_TensEser};
        std::vector<TCella> c = {{f, SLV, res}, {f, SLV, {VR_StabEl}}, {f, SLV, {VR_Deform}}};
        for (auto s : {SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm}) {
            c.push_back({f, s, res});
            if (tipo != TL_Pilastri) {
                c.push_back({f, s, {VR_StabEl}});
                c.push_back({f, s, {VR_Deform}});
            }
        }
        return c;
    }
    case FL_Legno: {
        if (danno || (tipo != TL_Travi && tipo != TL_Pilastri))
            return {};
        const auto f = tipo == TL_Pilastri ? FR_PilastroLE : FR_TraveLE;
        std::vector<TCella> c;
        for (auto s : {SR_SLV, SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm}) {
            c.push_back({f, s, {VR_FlessComp, VR_FlessRett, VR_TensEser}});
            c.push_back({f, s, {VR_Taglio}});
            c.push_back({f, s, {VR_Deform}});
            c.push_back({f, s, {VR_StabEl}});
            c.push_back({f, s, {VR_StabEl}});
        }
        return c;
    }
    case FL_Muratura:
        if (!danno)
            return {{FR_PareteMur, SLV, {VR_ComprLat}}, {FR_PareteMur, SLV, {VR_PrexFlex}},
                    {FR_PareteMur, SLV, {VR_TaglioScorr}}};
        return {{FR_PareteMur, SLD, {VR_PrexFlex}}, {FR_PareteMur, SLD, {VR_TaglioScorr}}};
    case FL_MuraturaArmata:
        if (danno)
            return {};
        return {{FR_PareteMur_Arm, SLV, {VR_PrexFlex}}, {FR_PareteMur_Arm, SLV, {VR_Taglio}}};
    case FL_PlintiDiretti:
        if (!danno)
            return {{FR_PlintiD, SLV, {VR_FlessComp, VR_FlessRett}}, {FR_PlintiD, SLV, {VR_Taglio}},
                    {FR_PlintiD, SLV, {VR_CarLim}}};
        return {{FR_PlintiD, SLD, {VR_FlessComp, VR_FlessRett}}, {FR_PlintiD, SLD, {VR_Taglio}}};
    case FL_PlintiPali:
        if (!danno)
            return {{FR_PlintiP, SLV, {VR_FlessComp, VR_FlessRett}}, {FR_PlintiP, SLV, {VR_Taglio}}};
        return {{FR_PlintiP, SLD, {VR_FlessComp, VR_FlessRett}}, {FR_PlintiP, SLD, {VR_Taglio}}};
    case FL_Pali:
        if (!danno)
            return {{FR_Pali, SLV, {VR_CarLim}}, {FR_Pali, SLV, {VR_StabEl}}, {FR_Pali, SLV, {VR_PrexFlex}},
                    {FR_Pali, SLV, {VR_Taglio}}};
        return {{FR_Pali, SLD, {VR_PrexFlex}}, {FR_Pali, SLD, {VR_Taglio}}};
    default:
        return {};
    }
}

std::string Fisso(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

} // namespace

std::vector<std::string> RiempiListaVerifiche(int famiglia, int tipo, bool danno)
{
    switch (famiglia) {
    case FL_CA:
        switch (tipo) {
        case TL_Travi:
            return danno ? VStr{"Flessione Composta", "Taglio", "Duttilità - SLD", "Duttilità - SLO"}
                         : VStr{"Flessione Composta", "Taglio", "Torsione", "Taglio - Torsione", "Duttilità - SLV",
                             "Duttilità - SLC"};
        case TL_Pilastri:
            return danno ? VStr{"Flessione Composta Deviata", "Flessioni Composte Rette", "Taglio", "Duttilità - SLD",
                             "Duttilità - SLO"}
                         : VStr{"Flessione Composta Deviata", "Flessioni Composte Rette", "Taglio", "Torsione",
                             "Taglio - Torsione", "Duttilità - SLV", "Duttilità - SLC"};
        case TL_Pareti:
            return danno ? VStr{"Flessione Composta", "Taglio", "Duttilità - SLD", "Duttilità - SLO"}
                         : VStr{"Flessione Composta", "Taglio", "Resistenza a compressione", "Duttilità - SLV",
                             "Duttilità - SLC"};
        case TL_Platee:
            return {"Flessione", "Taglio"};
        default:
            return {};
        }
    case FL_Acciaio:
        if (danno)
            return {};
        if (tipo == TL_Travi)
            return {"Resistenza SLV", "Stabilità SLV", "Deformabilità SLV", "Resistenza SLE - Caratteristica",
                    "Stabilità SLE - Caratteristica", "Deformabilità SLE - Caratteristica",
                    "Resistenza SLE - Frequente", "Stabilità SLE - Frequente", "Deformabilità SLE - Frequente",
                    "Resistenza SLE - Quasi Permanente", "Stabilità SLE - Quasi Permanente",
                    "Deformabilità SLE - Quasi Permanente"};
        if (tipo == TL_Pilastri)
            return {"Resistenza SLV", "Stabilità SLV", "Deformabilità SLV", "Resistenza SLE - Caratteristica",
                    "Resistenza SLE - Frequente", "Resistenza SLE - Quasi Permanente"};
        return {};
    case FL_Legno: {
        if (danno || (tipo != TL_Travi && tipo != TL_Pilastri))
            return {};
        VStr v;
        for (const char* s : {" - SLV", " - Caratteristica", " - Frequente", " - Quasi Permanente"})
            for (const auto& p : Legno5()) v.push_back(p + s);
        return v;
    }
    case FL_Muratura:
        return danno ? VStr{"PressoFlessione", "Taglio Scorrimento"}
                     : VStr{"Compressione Laterale", "PressoFlessione", "Taglio Scorrimento"};
    case FL_MuraturaArmata:
        return danno ? VStr{} : VStr{"PressoFlessione", "Taglio"};
    case FL_PlintiDiretti:
        return danno ? VStr{"Flessione", "Taglio"} : VStr{"Flessione", "Taglio", "Carico Limite"};
    case FL_PlintiPali:
        return {"Flessione", "Taglio"};
    case FL_Pali:
        return danno ? VStr{"PressoFlessione", "Taglio"} : VStr{"Carico", "Instabilità", "PressoFlessione", "Taglio"};
    default:
        return {};
    }
}

std::vector<bool> SpuntaListaVerifiche(const TStatiLimite& sl, int famiglia, int tipo, bool danno)
{
    std::vector<bool> out;
    for (const auto& c : CelleLista(famiglia, tipo, danno)) {
        bool eseguita = false;
        for (auto v : c.v)
            eseguita = eseguita || sl.Verifiche[static_cast<std::size_t>(c.f)][static_cast<std::size_t>(c.s)]
                                               [static_cast<std::size_t>(v)].Eseguita;
        out.push_back(eseguita);
    }
    return out;
}

void SegnaListaVerifiche(TStatiLimite& sl, int famiglia, int tipo, bool danno, const std::vector<bool>& spunte)
{
    const auto celle = CelleLista(famiglia, tipo, danno);
    for (std::size_t i = 0; i < celle.size() && i < spunte.size(); ++i)
        for (auto v : celle[i].v)
            sl.Verifiche[static_cast<std::size_t>(celle[i].f)][static_cast<std::size_t>(celle[i].s)]
                        [static_cast<std::size_t>(v)].Eseguita = spunte[i];
}

std::vector<TVoceLimiteSLD> VociValoreLimiteSLD(vantor::TNormativa normativa)
{
    if (normativa == vantor::TNormativa::DM2018)
        return {{"Tamponamenti fragili", "5"},
                {"Tamponamenti duttili", "7.5"},
                {"Tamponamenti progettati in modo da non subire danni", "10"},
                {"Struttura portante in muratura ordinaria", "2"},
                {"Struttura portante in muratura armata", "3"}};
    return {{"Tamponamenti collegati rigidamente", "5"},
            {"Tamponamenti progettati in modo da non subire danni", "10"},
            {"Struttura portante in muratura ordinaria", "3"},
            {"Struttura portante in muratura armata", "4"}};
}

int IndiceValoreLimiteSLD(vantor::TNormativa normativa, const std::string& codice)
{
    const auto v = VociValoreLimiteSLD(normativa);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].codice == codice)
            return static_cast<int>(i);
    return -1;
}

const std::vector<TVoceSolaio>& VociTipiSolaio()
{
    static const std::vector<TVoceSolaio> v = {
        {"BALCONE C.A.", 9}, {"LAMIERA GRECATA COLLABORANTE", 2}, {"LAMIERA GRECATA NON COLLABORANTE", 5},
        {"LATERO CEMENTO", 1}, {"LATERO CEMENTO CON ARMATURA A TRALICCIO", 4}, {"PLASTBAU METAL", 0},
        {"PREDALLE", 6}, {"PREDALLE DOPPIO", 7}, {"PUTRELLE E TAVELLONI", 11},
        {"PROFILI AFFIANCATI A SECCO", 8}, {"TRAVI IN LEGNO E TAVOLATO", 10}};
    return v;
}

TVerificheSolaio VerificheTipoSolaio(const TStatiLimite& sl, int voce)
{
    using namespace report;
    const auto& tipi = VociTipiSolaio();
    if (voce < 0 || voce >= static_cast<int>(tipi.size()))
        return {};
    const int codice = tipi[static_cast<std::size_t>(voce)].codice;
    std::vector<std::pair<std::string, TStatoLimiteRiepilogo>> v;
    const TStatoLimiteRiepilogo comb[3] = {SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm};
    const char* nomiComb[3] = {"Caratteristica", "Frequente", "Quasi Permanente"};
    switch (voce) {
    case 0:
        v = {{"Presso-Tenso-Flessione", SR_SLV}, {"Taglio", SR_SLV}};
        break;
    case 3: case 4: case 5:
        v = {{"Flessione Composta", SR_SLV}, {"Taglio", SR_SLV}};
        break;
    case 1: case 6: case 7:
        v = {{"Fase 1 - Resistenza", SR_SLV}, {"Fase 1 - Deformabilità", SR_SLV}, {"Fase 2 - Flessione", SR_SLV},
             {"Fase 2 - Taglio", SR_SLV}, {"Fase 2 - Punzonamento", SR_SLV}};
        for (const char* k : {"Fessurazione", "Deformabilità"})
            for (int c = 0; c < 3; ++c)
                v.push_back({std::string("Fase 2 - ") + k + " - SLE - " + nomiComb[c], comb[c]});
        break;
    case 2: case 8: case 9:
        v = {{"Resistenza SLV", SR_SLV}, {"Stabilità SLV", SR_SLV}, {"Deformabilità SLV", SR_SLV},
             {"Resistenza SLE - Caratteristica", SR_SLERara}, {"Stabilità SLE - Caratteristica", SR_SLERara},
             {"Deformabilità - Caratteristica", SR_SLERara}};
        for (int c = 1; c < 3; ++c)
            for (const char* k : {"Resistenza", "Stabilità", "Deformabilità"})
                v.push_back({std::string(k) + " SLE - " + nomiComb[c], comb[c]});
        break;
    default: // 10, timber
        for (const auto& p : Legno5()) v.push_back({p + " - SLV", SR_SLV});
        for (int c = 0; c < 3; ++c)
            for (const auto& p : Legno5()) v.push_back({p + " - " + nomiComb[c], comb[c]});
        break;
    }
    TVerificheSolaio out;
    const auto& slot = sl.Solai[static_cast<std::size_t>(codice)];
    for (const auto& [t, s] : v) {
        out.voci.push_back(t);
        out.spunte.push_back(slot[static_cast<std::size_t>(s)].Eseguita);
    }
    return out;
}

TServizioSolai ServizioSolaiVerificato(const TStatiLimite& sl)
{
    TServizioSolai s;
    for (int slot : {9, 1, 4, 0}) {
        s.Frequente = s.Frequente || sl.Solai[static_cast<std::size_t>(slot)][report::SR_SLEFreq].Eseguita;
        s.QuasiPermanente =
            s.QuasiPermanente || sl.Solai[static_cast<std::size_t>(slot)][report::SR_SLEQuasiPerm].Eseguita;
    }
    return s;
}

TTipologieStrutturali CaricaTipologieStrutturali(int tipo, int classeDutt)
{
    switch (tipo) {
    case 0:
        return {{"Strutture a telaio a un piano", "Strutture a telaio con più piani ed una sola campata",
                 "Strutture a telaio con più piani e più campate",
                 "Strutture con due sole pareti non accoppiate per dir. orizz.", "Strutture a pareti non accoppiate",
                 "Strutture a pareti accoppiate o miste equivalenti a pareti", "altro"},
                {"Strutture a telaio, a pareti accoppiate o miste", "Strutture a pareti non accoppiate",
                 "Strutture deformabili torsionalmente", "Sistema a pendolo inverso", "altro"},
                {"Strutture a telaio e miste equivalenti a telai", "Strutture a pareti, miste equivalenti a pareti",
                 "Strutture torsionalmente deformabili", "altro"}};
    case 1:
        return {{"Edificio ad un piano", "Edificio a telaio a più piani, con una sola campata",
                 "Edificio a telaio con più piani e più campate", "Edificio con controventi eccentrici a più piani",
                 "Edificio con struttura a mensola o a pendolo inverso", "altro"},
                {"Strutture intelaiate", "Strutture con controventi eccentrici",
                 "Controventi concentrici a diagonale tesa attiva", "Controventi concentrici a V",
                 "Strutture a mensola o a pendolo inverso", "Strutture intelaiate con controventi concentrici",
                 "Strutture intelaiate con tamponature in muratura", "altro"},
                {}};
    case 2:
        if (classeDutt == 2)
            return {{},
                    {"Pannelli di parete incollati con diaframmi incollati",
                     "Strutture reticolari con collegamenti a mezzo bulloni",
                     "Strutture cosiddette miste con tamponature non portanti",
                     "Portali isostatici con giunti con mezzi di unione",
                     "Portali iperstatici con mezzi di unione a gambo cilindrico", "altro"},
                    {}};
        return {{},
                {"Pannelli di parete chiodati con diaframmi incollati", "Strutture reticolari con giunti chiodati",
                 "Portali iperstatici con mezzi di unione a gambo cilindrico",
                 "Pannelli di parete chiodati con diaframmi chiodati", "altro"},
                {}};
    case 3:
        return {{"Edificio ad un piano", "Edificio a più piani", "altro"},
                {"Muratura ordinaria", "Muratura armata", "Muratura armata progettata con gerarchia resistenze",
                 "altro"},
                {}};
    default:
        return {};
    }
}

const std::vector<TDidascalia>& DidascalieStatiLimite()
{
    static const std::vector<TDidascalia> v = {
        {"Edit_CoeffTopo", "Fattore ampl. locale"},
        {"RadioGroup2", "Vita utile di progetto"},
        {"Vita", "Vita nominale"},
        {"Classe", "Classe d'uso"},
        {"GroupBox42", "Verifica a Stato Limite di Danno e di Operatività"},
        {"ElemCA_SLU", "SLV - SLD"},
        {"ElemAcc_SLU", "SLV - SLD"},
        {"ElemMur_SLU", "SLV - SLD"},
        {"Plinti_SLU", "SLV - SLD"},
        {"Pali_SLU", "SLV - SLD"},
        {"ElemLeg_SLU", "Verifiche"},
        {"ElemMurArm_SLU", "SLV"},
        {"Solai_SLU", "SLV"},
        {"TabSheet60", "SLV"}, {"TabSheet62", "SLV"}, {"TabSheet64", "SLV"}, {"TabSheet66", "SLV"},
        {"TabSheet72", "SLV"}, {"TabSheet74", "SLV"}, {"TabSheet76", "SLV"}, {"TabSheet78", "SLV"},
        {"Label1", "Classe servizio legno"},
        {"GroupBox16", "Vita nominale"},
        {"GroupBox17", "Classe d'uso e di duttilità"},
        {"TabSheet52", "SLV"},
        {"GroupBox19", "Elementi in C.A. (SLV - SLD)"},
        {"GroupBox23", "Elementi in Legno (SLV - SLD)"},
        {"GroupBox25", "Elementi in Muratura (SLV - SLD)"},
        {"GroupBox27", "Elementi in Muratura Armata (SLV)"},
        {"GroupBox43", "Solai a trave continua (SLV)"},
        {"GroupBox29", "Plinti (SLV - SLD)"},
        {"GroupBox31", "Pali di fondazione (SLV - SLD)"},
        {"Label160", "Categoria topografica"},
    };
    return v;
}

std::string Didascalia(const std::string& nome)
{
    for (const auto& d : DidascalieStatiLimite())
        if (d.nome == nome)
            return d.testo;
    return {};
}

std::string DidascaliaNodoCapitolo(int indice)
{
    switch (indice) {
    case 19: case 26: case 33: case 36: return "SLV - SLD";
    case 24: return "Verifiche";
    case 28: case 30: return "SLV";
    default: return {};
    }
}

TVociLista VociZonaSismica() { return {{"NO", "1", "2", "3", "4"}, 1}; }
TVociLista VociCategoriaTopografica() { return {{"T1", "T2", "T3", "T4"}, 0}; }
TVociLista VociTipoOpera() { return {{"Opere Provvisorie", "Opere Ordinarie", "Grandi Opere"}, 1}; }
TVociLista VociClasseUso() { return {{"I", "II", "III", "IV"}, 1}; }

void ValoriDefaultNormativa(TOvrum& r)
{
    r.SolaiRara_fck = 0.60f; r.SolaiRara_fyk = 0.80f; r.SolaiRara_frecciamax = 0.01f;
    r.SolaiFreq_frecciamax = 0.01f; r.SolaiFreq_fessmax = 0.40f;
    r.SolaiQPerm_fck = 0.45f; r.SolaiQPerm_fyk = 0.80f; r.SolaiQPerm_frecciamax = 0.01f; r.SolaiQPerm_fessmax = 0.30f;
}

void InitCompNormativa(TOvrum& r, bool cambiaSpettro)
{
    if (cambiaSpettro)
        return;
    ScriviPericolosita(r, SS_SLV, {0, 0.188, 2.401, 0.370});
    ScriviPericolosita(r, SS_SLC, {0, 0.252, 2.419, 0.389});
    ScriviPericolosita(r, SS_SLD, {0, 0.065, 2.359, 0.305});
    ScriviPericolosita(r, SS_SLO, {0, 0.050, 2.348, 0.281});
}

void LimitiSLEDaPreferenze(TOvrum& r, const checkdata::TPreferenzeVerifiche& p)
{
    r.LimitiSLE = {};
    auto trave = [&](report::TFamigliaRiepilogo f, const checkdata::TPreferenzeVerificheSleTrave& t) {
        const checkdata::TPreferenzeVerificheSleTraveCond* c[3] = {&t.Rara, &t.Freq, &t.Perm};
        for (std::size_t k = 0; k < 3; ++k)
            r.LimitiSLE[static_cast<std::size_t>(f)][k] = {c[k]->CoefTensLimCLS, c[k]->CoefTensLimACC,
                                                           c[k]->FrecciaMax, c[k]->AmpiezzaMax};
    };
    trave(report::FR_TraveCA, p.Sle.TraveCA);
    trave(report::FR_Platea, p.Sle.PlateeCA);
    const auto& pil = p.Sle.PilasCA;
    const checkdata::TPreferenzeVerificheSlePilasCond* c[3] = {&pil.Rara, &pil.Freq, &pil.Perm};
    for (std::size_t k = 0; k < 3; ++k)
        r.LimitiSLE[static_cast<std::size_t>(report::FR_PilastroCA)][k] = {c[k]->CoefTensLimCLS, c[k]->CoefTensLimACC,
                                                                           0, c[k]->AmpiezzaMax};
}

void LimitiSLEPredefiniti(TOvrum& r)
{
    checkdata::TDatiModelloVerifiche m;
    m.Normativa = r.normativa;
    checkdata::TPreferenzeVerifiche p;
    checkdata::ImpostaPreferenzeVerificheDefault(m, false, p);
    LimitiSLEDaPreferenze(r, p);
}

void ApplicaPreferenzeVerifiche(TOvrum& r, const checkdata::TPreferenzeVerifiche& p, TRegistroImportazione& log)
{
    for (const char* t : {"Preferenze Verifiche Travi in CA SLV-SLD", "Preferenze Verifiche Pilastri in CA SLV-SLD",
                          "Preferenze Verifiche Pareti in CA SLV-SLD",
                          "Preferenze Verifiche Travi in CA SLE Caratteristiche",
                          "Preferenze Verifiche Travi in CA SLE Frequenti",
                          "Preferenze Verifiche Travi in CA SLE Quasi Permanenti",
                          "Preferenze Verifiche Pilasti in CA SLE Caratteristiche",
                          "Preferenze Verifiche Pilasti in CA SLE Frequenti",
                          "Preferenze Verifiche Pilasti in CA SLE Quasi Permanenti",
                          "Preferenze Verifiche Platee SLE Caratteristiche",
                          "Preferenze Verifiche Platee SLE Frequenti",
                          "Preferenze Verifiche Platee SLE Quasi Permanenti",
                          "Preferenze Verifiche Travi in Acciaio SLV-SLD",
                          "Preferenze Verifiche Pilastri in Acciaio SLV-SLD",
                          "Preferenze Verifiche Elementi in Muratura SLV-SLD", "Preferenze Verifiche Solai SLV-SLD"})
        log.Aggiungi(t);
    // The members' serviceability limits, shown beside their checks.
    LimitiSLEDaPreferenze(r, p);
    const auto& s = p.Sle.Stc;
    r.SolaiRara_fck = s.Rara.CoefTensLimCLS; r.SolaiRara_fyk = s.Rara.CoefTensLimACC;
    r.SolaiRara_frecciamax = s.Rara.FrecciaMax; r.SolaiRara_fessmax = s.Rara.AmpiezzaMax;
    log.Aggiungi("Preferenze Verifiche Solai SLE Caratteristiche");
    r.SolaiFreq_fck = s.Freq.CoefTensLimCLS; r.SolaiFreq_fyk = s.Freq.CoefTensLimACC;
    r.SolaiFreq_frecciamax = s.Freq.FrecciaMax; r.SolaiFreq_fessmax = s.Freq.AmpiezzaMax;
    log.Aggiungi("Preferenze Verifiche Solai SLE Frequenti");
    r.SolaiQPerm_fck = s.Perm.CoefTensLimCLS; r.SolaiQPerm_fyk = s.Perm.CoefTensLimACC;
    r.SolaiQPerm_frecciamax = s.Perm.FrecciaMax; r.SolaiQPerm_fessmax = s.Perm.AmpiezzaMax;
    log.Aggiungi("Preferenze Verifiche Solai SLE Quasi Permanenti");
    for (const char* t : {"Preferenze Verifiche Plinti SLE Caratteristiche", "Preferenze Verifiche Plinti SLE Frequenti",
                          "Preferenze Verifiche Plinti SLE Quasi Permanenti",
                          "Preferenze Verifiche Pali SLE Caratteristiche", "Preferenze Verifiche Pali SLE Frequenti",
                          "Preferenze Verifiche Pali SLE Quasi Permanenti", "Preferenze Verifiche SLD"})
        log.Aggiungi(t);
}

std::string CementoDaResistenza(int v)
{
    switch (v) {
    case 100: return "1.5";
    case 150: return "2";
    case 180: case 200: return "2.5";
    case 220: case 250: return "3";
    case 280: case 300: return "3.5";
    case 330: case 350: return "4";
    case 370: case 380: case 400: return "4.5";
    case 440: case 450: return "5";
    case 500: return "5.5";
    case 550: return "6";
    default: return v >= 600 ? "6.5" : "3";
    }
}

TImpasto ImpastoDiDefault(int rck)
{
    TImpasto i;
    i.TipoCemento = "42.5";
    i.Consistenza = "S4";
    i.Cemento = CementoDaResistenza(rck);
    i.Ghiaia = "0.8";
    i.SabbiaCongl = "0.4";
    i.classeEspo = "XC1";
    i.dimMaxAgg = "16";
    i.AcquaCongl = Fisso(std::stod(i.Cemento) * 100.0 / 2.0, 0);
    return i;
}

void ImpastoDefault(TOvrum& r, const vantor2::TEditorMaterialiDialog& materiali, int n)
{
    if (n < 1 || n > TCarMateriali::NumMiscele)
        return;
    const auto i = static_cast<std::size_t>(n - 1);
    const TImpasto d = ImpastoDiDefault(materiali.Cls(n).Rck);
    auto& m = r.CarMat;
    m.TipoCemento[i] = d.TipoCemento;
    r.Consistenza[i] = d.Consistenza;
    m.Cemento[i] = d.Cemento;
    m.Ghiaia[i] = d.Ghiaia;
    m.SabbiaCongl[i] = d.SabbiaCongl;
    m.classeEspo[i] = d.classeEspo;
    m.dimMaxAgg[i] = d.dimMaxAgg;
    m.AcquaCongl[i] = d.AcquaCongl;
}

void ValoriDefaultImpasti(TOvrum& r, const vantor2::TEditorMaterialiDialog& materiali)
{
    for (int n = 1; n <= TCarMateriali::NumMiscele; ++n)
        if (r.UsatoCls[static_cast<std::size_t>(n - 1)])
            ImpastoDefault(r, materiali, n);
}

namespace {

// For each place of `dopo` (entry n - 1), the place of `prima` whose
// material it is: the same place when the name is still there, else the
// first free place of that name; 0 for none.
std::array<int, TCarMateriali::NumMiscele> PostiPrecedenti(vantor2::TTipoMateriale t,
                                                          const vantor2::TEditorMaterialiDialog& prima,
                                                          const vantor2::TEditorMaterialiDialog& dopo)
{
    constexpr int N = TCarMateriali::NumMiscele;
    std::array<int, N> da{};
    std::array<bool, N + 1> preso{};
    for (int n = 1; n <= N; ++n) {
        const std::string nome = dopo.getNomeMateriale(t, n);
        if (!nome.empty() && prima.getNomeMateriale(t, n) == nome) {
            da[static_cast<std::size_t>(n - 1)] = n;
            preso[static_cast<std::size_t>(n)] = true;
        }
    }
    for (int n = 1; n <= N; ++n) {
        const std::string nome = dopo.getNomeMateriale(t, n);
        if (nome.empty() || da[static_cast<std::size_t>(n - 1)] != 0)
            continue;
        for (int i = 1; i <= N; ++i)
            if (!preso[static_cast<std::size_t>(i)] && prima.getNomeMateriale(t, i) == nome) {
                da[static_cast<std::size_t>(n - 1)] = i;
                preso[static_cast<std::size_t>(i)] = true;
                break;
            }
    }
    return da;
}

} // namespace

void ImpastiPerMateriale(TOvrum& r, const vantor2::TEditorMaterialiDialog& prima,
                         const vantor2::TEditorMaterialiDialog& dopo)
{
    using TM = vantor2::TTipoMateriale;
    const TCarMateriali v = r.CarMat;
    const auto consistenza = r.Consistenza;
    auto& m = r.CarMat;
    const auto cls = PostiPrecedenti(TM::Cls, prima, dopo);
    for (std::size_t k = 0; k < cls.size(); ++k) {
        if (cls[k] == 0) {
            for (auto* a : {&m.TipoCemento, &m.Cemento, &m.SabbiaCongl, &m.Ghiaia, &m.AcquaCongl, &m.classeEspo,
                            &m.dimMaxAgg, &r.Consistenza})
                (*a)[k].clear();
            if (r.UsatoCls[k])
                ImpastoDefault(r, dopo, static_cast<int>(k) + 1);
            continue;
        }
        const auto i = static_cast<std::size_t>(cls[k] - 1);
        m.TipoCemento[k] = v.TipoCemento[i];
        m.Cemento[k] = v.Cemento[i];
        m.SabbiaCongl[k] = v.SabbiaCongl[i];
        m.Ghiaia[k] = v.Ghiaia[i];
        m.AcquaCongl[k] = v.AcquaCongl[i];
        m.classeEspo[k] = v.classeEspo[i];
        m.dimMaxAgg[k] = v.dimMaxAgg[i];
        r.Consistenza[k] = consistenza[i];
    }
    const auto legno = PostiPrecedenti(TM::Legno, prima, dopo);
    for (std::size_t k = 0; k < legno.size(); ++k)
        m.KMod[k] = legno[k] == 0 ? std::string() : v.KMod[static_cast<std::size_t>(legno[k] - 1)];
}

} // namespace ovrum
