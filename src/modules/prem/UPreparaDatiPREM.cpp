#include "modules/prem/UPreparaDatiPREM.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor2/SezioneZ.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

namespace prem {

namespace fs = std::filesystem;

std::string NomeTravataPrem(double quotaMedia, int indice)
{
    // Halves away from zero, as the run-time library's Round of a level.
    const long long q = std::llround(quotaMedia);
    char b[64];
    if (q < 0)
        std::snprintf(b, sizeof b, "-%05lld%03d", -q, indice);
    else
        std::snprintf(b, sizeof b, "%05lld%03d", q, indice);
    return b;
}

int NumeroTrave(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    if (c.Aste.Id.size() < 2)
        return 0;
    const auto& id = c.Aste.Id[1];
    // Any piece of a beam the editor split finds the line's record, not
    // only the piece the record names.
    if (const int t = m.TraveDellAsta(id.LocPia, id.LocNum); t > 0)
        return t;
    return id.LocNum;
}

uint8_t NormativaPrem(int normativa)
{
    switch (normativa) {
    case 1: return 0;
    case 3: return 3;
    case 5: return 1; // D.M. 14/01/2008
    case 6: return 2; // D.M. 17/01/2018
    default: return 4;
    }
}

TPreparaDatiPREM::TPreparaDatiPREM(std::string NFile, std::string NFileTmp, fs::path pathD,
                                   const nubrel::TInputMovra& InputF, corlin::TDatiCalcoloSEF* DatiCalcolo,
                                   corlin::TPreparaDatiInviluppo* DatiInv)
    : path(std::move(pathD)), InpF(InputF), DatiC(DatiCalcolo), DatiI(DatiInv), NomeFile(std::move(NFile)),
      NomeFileTmp(std::move(NFileTmp))
{
    if (!DatiC)
        return;
    pSefI = DatiC->GetPSefInput();
    // A phase's results when its file exists, the main results otherwise.
    const auto fase = [&](const char* suffisso) {
        auto d = std::make_unique<corlin::TDatiCalcoloSEF>();
        const std::string n = DatiC->getNomeFileCalcolo() + suffisso;
        std::error_code ec;
        d->setNomeFileCalcolo(fs::exists(n, ec) ? n : DatiC->getNomeFileCalcolo());
        return d;
    };
    DatiC1 = fase("PREM1");
    DatiC2 = fase("PREM2");
    pSefI1 = DatiC1->GetPSefInput();
    // The check sections of a span choose their own result file: they get a
    // set of their own, so that neither the main nor the phase sets move.
    DatiCSez = std::make_unique<corlin::TDatiCalcoloSEF>();
    DatiCSez->setNomeFileCalcolo(DatiC->getNomeFileCalcolo());
}

TPreparaDatiPREM::~TPreparaDatiPREM() = default;

void TPreparaDatiPREM::EsportaDati()
{
    FileScritti.clear();
    Registro.clear();
    Interrotta = false;
    if (!DatiC || !DatiI)
        throw vantor::EMovra("Esportazione PREM: mancano i risultati del calcolo lineare");
    // The check records and the phase results are the working files of
    // this project.
    if (!NomeFileTmp.empty())
        checkdata::ImpostaNomeFileTmp(NomeFileTmp);
    const fs::path cartella = CartellaEsportazione();
    std::error_code ec;
    const bool esisteva = fs::exists(cartella, ec);
    // Asked now, done only when the whole export is ready to be written.
    const bool cancella = esisteva && ChiediCancellazione && ChiediCancellazione();

    TTPREM_DatiGen dg;
    dg.Clear();
    const auto& sdg = InpF.DatiGenModello.StrutturaDatiGenerali;
    dg.Modello = TagliaTesto(NomeFile, 250);
    dg.Vita = sdg.Sito.VitaNominale;
    dg.Uso = sdg.Sito.ClasseUso;
    dg.Normativa = NormativaPrem(static_cast<int>(sdg.Codici.Normativa));

    struct TChiudi {
        ~TChiudi()
        {
            checkdata::TCampata::FileChiudi();
            checkdata::TTravata::FileChiudi();
        }
    } chiudi;
    checkdata::TTravata::FileApri(false);
    checkdata::TCampata::FileApri(false);
    const int n = static_cast<int>(checkdata::TTravata::FileSize());
    std::vector<std::pair<fs::path, std::vector<std::string>>> daScrivere;
    std::vector<std::string> registro;
    if (Avanzamento)
        Avanzamento(0, n);
    for (int i = 1; i <= n; ++i) {
        TTPREM_Travata t;
        std::string perche;
        if (!CaricaTravataPrem(i, t, &perche)) {
            registro.push_back("Travata " + std::to_string(i) + " non esportata: " + perche);
        } else {
            dg.Nomifilestravate.push_back(t.NameTrav);
            const fs::path f = cartella / (t.NameTrav + ".prm");
            daScrivere.emplace_back(f, std::vector<std::string>{});
            t.PremEsporta(daScrivere.back().second);
            registro.push_back("Travata " + std::to_string(i) + " esportata in " + f.filename().string());
        }
        if (Avanzamento)
            Avanzamento(i, n);
        if (Interrotto && Interrotto()) {
            Interrotta = true;
            Registro.push_back(MsgEsportazionePremInterrotta);
            return;
        }
    }
    if (!esisteva)
        fs::create_directories(cartella);
    else if (cancella) {
        vantor::KillFile(cartella / "*.prm", true);
        vantor::KillFile(cartella / "*.prem", true);
    }
    Registro = std::move(registro);
    for (const auto& [f, righe] : daScrivere) {
        SalvaRigheAnsi(f, righe);
        FileScritti.push_back(f);
    }
    const fs::path g = cartella / "generale.prem";
    dg.PremEsporta(g);
    FileScritti.push_back(g);
}

bool TPreparaDatiPREM::CaricaTravataPrem(int Indice, TTPREM_Travata& Travata, std::string* perche)
{
    checkdata::TTravata tr;
    tr.FileRead(Indice - 1);
    const int n = tr.Ncamp;
    float zMin = std::pow(2.0f, 31.0f), zMax = -std::pow(2.0f, 31.0f);
    int32_t ni = 0, nf = 0, flag = 0;
    const auto rifiuta = [&](const std::string& m) {
        if (perche)
            *perche = m;
        return false;
    };
    if (n < 1)
        return rifiuta(MsgNessunaCampataPrem);
    auto c = std::make_unique<checkdata::TCampata>();
    // Span k (from 1) is entry k - 1 of the record's list.
    const auto campata = [&](int k) {
        return k >= 1 && k <= static_cast<int>(tr.Campate.size()) ? tr.Campate[static_cast<std::size_t>(k - 1)].Campata
                                                                   : 0;
    };
    int tralicciate = 0;
    for (int k = 1; k <= n; ++k) {
        const int rec = campata(k);
        if (rec <= 0)
            return rifiuta("la campata " + std::to_string(k) + " non ha un record di verifica");
        c->FileRead(rec - 1, false);
        if (!c->ePremoTbs())
            return rifiuta(tralicciate == 0 && k == n ? std::string(MsgNessunaCampataPrem)
                                                      : "la campata " + std::to_string(k) + " non è tralicciata (PREM)");
        ++tralicciate;
        if (k == 1)
            ni = c->Ni;
        if (k == n)
            nf = c->Nf;
        zMin = std::min({c->Pf.Z, c->Pi.Z, zMin});
        zMax = std::max({c->Pf.Z, c->Pi.Z, zMax});
        flag = GerarchiaCampata(*c);
    }
    Travata.Clear();
    Travata.NameTrav = TagliaTesto(NomeTravataPrem((static_cast<double>(zMax) + zMin) / 2.0, Indice), 20);
    Travata.Nodi = {ni, nf};
    Travata.gerarchia = flag;
    Travata.Camp.assign(static_cast<std::size_t>(n), TTPREM_Campata{});
    for (int k = 1; k <= n; ++k) {
        c->FileRead(campata(k) - 1, false);
        const vantor2::TSezione& sez = InpF.EditorTipologie.Tipologia(c->Tipologia);
        CaricaCampataPrem(false, sez, NumeroTrave(InpF, *c), *c, Travata.Camp[static_cast<std::size_t>(k - 1)]);
    }
    return true;
}

int TPreparaDatiPREM::GerarchiaCampata(const checkdata::TCampata& c) const
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    if (!v.Gerarchia_Resistenze_Progetta && !v.Gerarchia_Resistenze_Verifica)
        return 0;
    const auto& sito = InpF.DatiGenModello.StrutturaDatiGenerali.Sito;
    if (!(sito.qX >= 1.1f && sito.qY >= 1.1f))
        return 0;
    const int N = InpF.numPianiUsati();
    if (c.PNf >= N)
        return 0;
    const auto sopra = [&](int nodo, int piano) {
        return piano < N && piano + 1 <= nubrel::MaxPiani && InpF.Pilastri.getPilastro(nodo, piano + 1).Sezione > 0;
    };
    return sopra(c.Ni, c.PNi) || sopra(c.Nf, c.PNf) ? 1 : 0;
}

void TPreparaDatiPREM::GeneraDatiTBS2(bool InizializzaRisVer, checkdata::TCampata& Campata, TTBS2_CL& TBS2_CL)
{
    const vantor2::TSezione& sez = InpF.EditorTipologie.Tipologia(Campata.Tipologia);
    const auto& sdg = InpF.DatiGenModello.StrutturaDatiGenerali;
    const auto& p = checkdata::PreferenzeVerifiche().Slu.TraveTbs2;
    auto& DG = TBS2_CL.DG;
    DG.Clear();
    DG.Data = TagliaTesto(sdg.Intestazione.Data, 10);
    DG.Commessa = DG.Cantiere = DG.Controlli = "";
    DG.Ditta = TagliaTesto(sdg.Intestazione.Committente, 30);
    DG.Citta = DG.Ditta;
    DG.PassOtt = p.PassOtt;
    DG.EffRitiro = p.EffRitiro;
    DG.EffViscosita = p.EffViscosita;
    DG.VeConnessioni = p.VeConnessioni;
    DG.CrossQuimbra = p.CrociSAndrea;
    DG.SpettroElastico = sdg.Sito.qX < 1.1f && sdg.Sito.qY < 1.1f;
    DG.dPrimaStaffa = p.Dist_I_Staffa;
    DG.BetaCorrenti = p.Coef_Beta_Corr;
    DG.BetaPuntone = p.Coef_Beta_Diag;
    DG.ContPerDiametri = true;
    DG.NomePiano = TagliaTesto(InpF.DatiGenModello.getNomePiano(Campata.Piano), 10);
    DG.NomeScheda = "001";
    DG.NumeroPezzi = 1;
    DG.ConsArmAncor = p.ConsContrTral;
    DG.Rollio = static_cast<float>(std::atan2(Campata.Pf.Y - Campata.Pi.Y, Campata.Pf.X - Campata.Pi.X) * 180.0 /
                                   3.14159265358979323846);
    DG.CtgTetaMin = p.CtgTetaMin;
    DG.FsDefFase1 = p.FsDefFase1;
    DG.ModGrecaDefo = p.ModGrecaDefo;

    // Slab heights on each side (mm): the floors the load record carries
    // and the panels beside the grid lines, the thickest of each side.
    DG.HSolSx = DG.HSolDx = 0;
    const auto alza = [](int32_t& h, double spessore) {
        h = std::max<int32_t>(h, static_cast<int32_t>(std::lround(spessore * 10)));
    };
    const int f1 = Campata.Ni, f2 = Campata.Nf, piano = Campata.Piano;
    if (const int nc = InpF.Carichi.getNumCaricoFF(f1, f2, piano); nc > 0) {
        const auto car = InpF.Carichi.getCarico(nc, piano);
        if (car.TipoSolaio2 > 0 && car.LuceSx > 0)
            alza(DG.HSolSx, InpF.DatiGenModello.getSpessoreSolaio(car.TipoSolaio2));
        if (car.TipoSolaio1 > 0 && car.LuceDx > 0)
            alza(DG.HSolDx, InpF.DatiGenModello.getSpessoreSolaio(car.TipoSolaio1));
    }
    for (int lato = 0; lato < 2; ++lato) {
        int32_t& h = lato == 0 ? DG.HSolSx : DG.HSolDx;
        if (const int n = InpF.SolaiMaglie.getNumMagliaFF(f1, f2, piano, lato); n > 0)
            alza(h, InpF.DatiGenModello.getSpessoreSolaio(InpF.SolaiMaglie.getMaglia(n, piano).TipoSolaio));
        if (const int n = InpF.SolaiPlatee.getNumMagliaFF(f1, f2, piano, lato); n > 0)
            alza(h, InpF.SolaiPlatee.getSpessore(n, piano));
    }

    for (auto& t : TBS2_CL.Tipi.Params)
        t.Clear();
    // The cube and the cylinder strength (MPa), as the class's own concrete.
    const int nCls = sez.NumMateriale;
    if (nCls >= 1 && nCls <= vantor2::NumMaterialiPerTipo) {
        const auto& cls = InpF.EditorMateriali.Cls(nCls);
        TBS2_CL.MatCLS = quarnet::Def_Concrete(static_cast<uint8_t>(std::lround(cls.Rck)), 2500.0f, TagliaTesto(cls.Nome, 40),
                                               1.0f, cls.GammaMc > 0 ? cls.GammaMc : 1.5f, cls.Rck / 10, cls.fck / 10);
    }
    TBS2_CL.AggiornaGeo();

    auto& t = TBS2_CL.Travate;
    t.Clear();
    t.NameTrav = TagliaTesto("Campata " + std::to_string(Campata.Ni) + "-" + std::to_string(Campata.Nf), 20);
    t.Nodi = {Campata.Ni, Campata.Nf};
    t.gerarchia = GerarchiaCampata(Campata);
    t.Camp.assign(1, TTPREM_Campata{});
    CaricaCampataPrem(true, sez, NumeroTrave(InpF, Campata), Campata, t.Camp[0]);
    if (InizializzaRisVer)
        TBS2_CL.AggiornaGeo();
}

namespace {

// A PREM row from a solver force set (positions 3..8: N, MT, Ma, Va, Mb, Vb).
TTPREM_Soll RigaSoll(const std::string& ns, const corlin::TSollAsta& v)
{
    TTPREM_Soll r;
    r.NS = ns;
    r.N = static_cast<float>(v[3]);
    r.M1 = static_cast<float>(v[4]);
    r.M3 = static_cast<float>(v[5]);
    r.V2 = static_cast<float>(-v[6]);
    r.M2 = static_cast<float>(v[7]);
    r.V3 = static_cast<float>(-v[8]);
    return r;
}

// The solver component that decides each kind of a group of twelve (N, V2,
// V3, MT, M2, M3), as a position of the force set.
constexpr int ComponenteDecide[6] = {3 + 0, 3 + 5, 3 + 3, 3 + 1, 3 + 2, 3 + 4};

} // namespace

void TPreparaDatiPREM::CaricaCampataPrem(bool tbs2, const vantor2::TSezione& sezione, int numTrave,
                                         checkdata::TCampata& c, TTPREM_Campata& out, TPreparaDatiPREM_tse* listaSezioni)
{
    if (!DatiC || !DatiI || !pSefI)
        throw vantor::EMovra("Esportazione PREM: mancano i risultati del calcolo lineare");
    const auto& sdg = InpF.DatiGenModello.StrutturaDatiGenerali;
    const int t = sezione.NumTipologiaPREM;
    const nubrel::TTipoPREM* tipo =
        t >= 1 && t <= static_cast<int>(sdg.TipiPREM.size()) ? &sdg.TipiPREM[static_cast<std::size_t>(t - 1)] : nullptr;
    const bool autoportante = tipo && tipo->NonAutoportante == 0;
    corlin::TDatiCalcoloSEF& calcSoll = autoportante ? *DatiC2 : *DatiC;

    // 1. Members and check sections: the sections are laid on the full list
    // (the layout collapses its own copy).
    checkdata::TElemsAsteVerif elTutti, el;
    checkdata::RiempiElemsAsteVerifCampata(*pSefI, checkdata::AsteModelloDaSef(InpF, *pSefI), c.Aste, elTutti);
    checkdata::CopiaElemsAsteVerif(elTutti, el);
    checkdata::TVetSezVerAste m;
    checkdata::TOpzioniSezioniCampata o;
    o.TipoBase = corlin::TV_SLV;
    o.PremAutoportante = autoportante;
    checkdata::PreparaSezVerAsteCampata(o, m, el, c, *DatiI, *DatiCSez, nullptr);

    // 2. Identity and classes.
    out.NomeCampata = TagliaTesto("Campata_" + std::to_string(numTrave), 20);
    out.Categoria = static_cast<uint8_t>((tipo ? tipo->Categoria : 0) + 1);
    out.Fondello = tipo ? tipo->Fondello : 0;
    const auto& mat = sdg.Materiali;
    out.Esposizione = TagliaTesto(checkdata::NomeClasseEsposizione(mat.Durabilita ? mat.ClasseEsposizione : 0), 20);
    const int nCls = sezione.NumMateriale;
    const float rck = nCls >= 1 && nCls <= vantor2::NumMaterialiPerTipo ? InpF.EditorMateriali.Cls(nCls).Rck : 0.0f;
    out.Rck_Fondello = out.Rck_Opera = static_cast<int16_t>(std::lround(rck));
    int nArm = 0;
    const auto& pref = checkdata::PreferenzeVerifiche();
    if (c.Piano < std::size(pref.Piano))
        nArm = pref.Piano[c.Piano].b[prefs::piano::Tra_CA_Lon_Mat];
    if (nArm < 1 || nArm > vantor2::NumMaterialiPerTipo)
        nArm = sezione.NumMateriale2;
    std::string grado;
    if (nArm >= 1 && nArm <= vantor2::NumMaterialiPerTipo)
        grado = InpF.EditorMateriali.AcciaioArm(nArm).TipoDaNorm(sdg.Codici.Normativa);
    out.Acciaiobarre = grado == "B450C" ? 1 : grado == "B450A" ? 2 : grado == "B500C" ? 3 : grado == "B500B" ? 4
                     : grado == "B500A"                        ? 5
                                                               : 6;

    // 3. Lengths.
    out.LuTeo = c.Luce;
    out.LuAppSx = c.ConIn / 2;
    out.LuAppDx = c.ConFi / 2;
    out.RidAppSx = out.RidAppDx = 1.0f;

    // 4. Geometry, by the one reading of the lattice-beam section.
    const vantor2::TPartiSezioneZ z = vantor2::PartiSezioneZ(sezione);
    const auto f = [](double v) { return static_cast<float>(v); };
    if (z.Forma >= 0) {
        out.Geo_B = f(z.Anima);
        out.Geo_H = f(z.Altezza());
        if (z.Forma >= 1) {
            out.Geo_BsupSx = f(z.AlaSupSx);
            out.Geo_BsupDx = f(z.AlaSupDx);
            out.Geo_HsupSx = out.Geo_HsupDx = f(z.H1);
            out.Geo_BinfSx = f(z.AlaInfSx);
            out.Geo_BinfDx = f(z.AlaInfDx);
            out.Geo_HinfSx = out.Geo_HinfDx = f(z.H3);
        }
    }

    // 5. Stiffness of the first member's element in the main solver input.
    const auto asta = [&](int k) -> const corlin::TSefAsta* {
        const int a = vantor::At(elTutti.IndSef, k);
        return a >= 1 && a <= pSefI->NumAste ? &pSefI->Aste[static_cast<std::size_t>(a)] : nullptr;
    };
    const int ultimo = std::max(elTutti.Num, 1) - 1;
    if (const auto* a = asta(0)) {
        const auto& s = pSefI->Sezioni.at(static_cast<std::size_t>(a->Sezione));
        out.J2 = f(a->J1 > 0 ? a->J1 : s.Geo[3]);
        out.Jtors = f(s.Geo[4]);
    }

    // 7. First-phase distributed loads from the phase-1 solver input.
    const corlin::TSefInput* s1 = pSefI1;
    const auto asta1 = [&](int k) -> const corlin::TSefAsta* {
        const int a = vantor::At(elTutti.IndSef, k);
        return s1 && a >= 1 && a <= s1->NumAste ? &s1->Aste[static_cast<std::size_t>(a)] : nullptr;
    };
    const auto carico = [](const corlin::TSefAsta* a, int cond, bool inizio) {
        if (!a || cond >= static_cast<int>(a->CarichiGlobali.size()))
            return 0.0f;
        const auto& q = a->CarichiGlobali[static_cast<std::size_t>(cond)];
        return static_cast<float>(inizio ? q.Zi : q.Zf);
    };
    if (autoportante) {
        out.x_Q1_a = out.x_Q2_a = 0;
        out.x_Q1_b = out.x_Q2_b = c.Luce;
        out.Q1_a = carico(asta1(0), 1, true);
        out.Q1_b = carico(asta1(ultimo), 1, false);
        out.Q2_a = carico(asta1(0), 2, true);
        out.Q2_b = carico(asta1(ultimo), 2, false);
    }

    // 8. Resisting moments at the two ends.
    double mx = 0, my = 0, rx = 0, ry = 0;
    c.LeggeMomentiResistenti(true, mx, my, rx, ry);
    out.MRdTr_Sx_Pos = f(mx);
    out.MRdTr_Sx_Neg = f(my);
    c.LeggeMomentiResistenti(false, mx, my, rx, ry);
    out.MRdTr_Dx_Pos = f(mx);
    out.MRdTr_Dx_Neg = f(my);

    const corlin::TTipoVerifica tipo1 = s1 && !s1->TipiVerifica.empty() ? s1->TipiVerifica.front() : corlin::TV_SLV;
    // The phase-1 diagram of conditions 1 and 2 summed.
    const auto diag1 = [&](int a, const std::vector<double>* pos) {
        corlin::TSollConciAsta somma{};
        for (int cond : {1, 2}) {
            try {
                const auto d = DatiC1->GetDiagAsta(a, cond, tipo1, 1, pos, 1.0);
                for (std::size_t st = 0; st < somma.size(); ++st)
                    for (std::size_t q = 3; q < 9; ++q)
                        somma[st][q] += d[st][q];
            } catch (const std::exception&) {
                // A condition the phase does not hold adds nothing.
            }
        }
        return somma;
    };

    // 9. Gravity shears of a seismic model.
    if (InpF.DatiGenModello.zonaSismicaPerCalcolo() > 0 && autoportante) {
        const int a0 = vantor::At(elTutti.IndSef, 0), aN = vantor::At(elTutti.IndSef, ultimo);
        const auto* sa = asta1(ultimo);
        const std::size_t fine = sa ? std::min<std::size_t>(sa->Suddivisioni, 19) : 8;
        out.VSdgrav_max_Sx = out.VSdgrav_min_Sx = f(diag1(a0, nullptr)[0][6]);
        out.VSdgrav_max_Dx = out.VSdgrav_min_Dx = f(diag1(aN, nullptr)[fine][6]);
    }

    // 10. Sections: "1" at the start, the check sections, the last count at
    // the span's end. Their results are read on the full member list.
    struct TVoce {
        checkdata::TSezVerAste s;
        std::string cod;
        float x = 0;
        int32_t ori = -1;
    };
    std::vector<TVoce> voci;
    std::vector<const checkdata::TSezVerAste*> sezioni;
    for (const auto& riga : m)
        for (const auto& s : riga)
            sezioni.push_back(&s);
    const int n = static_cast<int>(sezioni.size());
    const auto rapporto = [&](int elem) {
        const float l = vantor::At(elTutti.Luci, elem - 1), la = vantor::At(elTutti.LuciAssi, elem - 1);
        return l > 0 && la > 0 ? la / l : 1.0f;
    };
    {
        TVoce v;
        v.s.Elem = 1;
        v.cod = "1";
        voci.push_back(v);
    }
    const auto appoggio = [](uint8_t np) { return np == checkdata::NP_PilCa || np == checkdata::NP_ParOrt; };
    for (int i = 0; i < n; ++i) {
        if (i == 0 && c.Mensola && !appoggio(c.NatPilIn))
            continue;
        if (i == n - 1 && c.Mensola && !appoggio(c.NatPilFi))
            continue;
        TVoce v;
        v.s = *sezioni[static_cast<std::size_t>(i)];
        v.cod = i == 0 ? "S" : i == n - 1 ? "D" : std::to_string(i + 1);
        // The layout already starts and ends on the support faces (Xtot from
        // the start node).
        v.x = v.s.Xtot * rapporto(v.s.Elem);
        v.ori = i;
        voci.push_back(std::move(v));
    }
    {
        TVoce v;
        v.s.Elem = std::max(elTutti.Num, 1);
        v.s.Xrel = vantor::At(elTutti.Luci, v.s.Elem - 1);
        v.cod = std::to_string(n);
        v.x = c.Luce;
        voci.push_back(v);
    }
    checkdata::TVetSezVerAste mm(1);
    for (const auto& v : voci)
        mm[0].push_back(v.s);
    const int nv = static_cast<int>(voci.size());
    out.Ax.clear();
    TPreparaDatiPREM_tse lista;
    for (int i = 0; i < nv; ++i) {
        const auto& v = voci[static_cast<std::size_t>(i)];
        out.Ax.push_back({v.cod, v.x});
        TPreparaDatiPREM_se e;
        e.x = checkdata::PosizioneSezioneVerifica(mm, elTutti, 0, i).front();
        e.idSef = vantor::At(elTutti.IndSef, v.s.Elem - 1);
        e.idOri = v.ori;
        e.s = v.cod;
        lista.push_back(e);
    }
    if (listaSezioni)
        *listaSezioni = lista;
    for (auto& tab : out.Soll)
        tab.clear();

    // 6. First-phase concentrated loads: at each joint between two finite
    // elements of a self-supporting span, what the other members meeting
    // there hand to the beam in the first phase (their end shear, cases 1
    // and 2).
    out.CarCon.clear();
    if (autoportante && elTutti.Num >= 2 && s1) {
        double x = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const int e1 = sezioni[static_cast<std::size_t>(i)]->Elem, e2 = sezioni[static_cast<std::size_t>(i + 1)]->Elem;
            const int a1 = vantor::At(elTutti.IndSef, e1 - 1), a2 = vantor::At(elTutti.IndSef, e2 - 1);
            if (a1 == a2)
                continue;
            x += vantor::At(elTutti.LuciAssi, e1 - 1);
            const auto* b1 = asta1(e1 - 1);
            const auto* b2 = asta1(e2 - 1);
            if (!b1 || !b2)
                continue;
            int nodo = 0;
            for (int p : {b1->NodoI, b1->NodoJ})
                if (p == b2->NodoI || p == b2->NodoJ)
                    nodo = p;
            if (nodo < 1 || nodo > s1->NumNodi)
                continue;
            const auto& pn = s1->Nodi[static_cast<std::size_t>(nodo)];
            double forza = 0;
            bool sopra = false, sotto = false;
            for (int k = 1; k <= s1->NumAste; ++k) {
                if (k == a1 || k == a2)
                    continue;
                const auto& a = s1->Aste[static_cast<std::size_t>(k)];
                if (a.NodoI != nodo && a.NodoJ != nodo)
                    continue;
                const int altro = a.NodoI == nodo ? a.NodoJ : a.NodoI;
                const auto& po = s1->Nodi.at(static_cast<std::size_t>(altro));
                if (a.Pilastro) {
                    sotto |= po.Z < pn.Z;
                    sopra |= po.Z > pn.Z;
                }
                const std::vector<double> pos{a.NodoI == nodo ? 0.0 : std::hypot(po.X - pn.X, po.Y - pn.Y, po.Z - pn.Z)};
                forza -= diag1(k, &pos)[0][6];
            }
            if (forza != 0)
                out.CarCon.push_back({static_cast<float>(x), static_cast<float>(forza), sopra && !sotto});
        }
    } else {
        out.CarCon.assign(2, TTPREM_CarCon{});
    }

    // 11. Initial forces: the first phase's, for a self-supporting span.
    {
        TTPREM_TabellaSoll tab;
        for (int i = 0; i < nv; ++i) {
            TTPREM_Soll r;
            r.NS = voci[static_cast<std::size_t>(i)].cod;
            r.GAM = 1.0f;
            if (autoportante) {
                const std::vector<double> pos{lista[static_cast<std::size_t>(i)].x};
                r = RigaSoll(r.NS, diag1(lista[static_cast<std::size_t>(i)].idSef, &pos)[0]);
                r.CMB = 1;
                r.GAM = 1.0f;
            }
            tab.push_back(r);
        }
        out.Soll[TS_SLU_ini].push_back(std::move(tab));
    }

    // 12, 13. Envelopes of the ultimate (without and with seismic actions)
    // and damage-limitation combinations.
    // Per section the combinations, and the seismic ones again with their
    // seismic part reversed (the same numbering): the action acts both
    // ways, each seismic term by its magnitude.
    std::vector<checkdata::TVetSollAsta> perSez(static_cast<std::size_t>(nv)), opposte(perSez.size());
    const auto leggiComb = [&](corlin::TTipoVerifica tv) {
        for (int i = 0; i < nv; ++i) {
            checkdata::TCoppiaVetSollAsta cp;
            checkdata::InviluppoSollecitazioniAstePrem(*DatiI, calcSoll, elTutti, cp, tv, i, 0, mm);
            perSez[static_cast<std::size_t>(i)] = cp.Prima ? *cp.Prima : checkdata::TVetSollAsta{};
            opposte[static_cast<std::size_t>(i)] = cp.Seconda ? *cp.Seconda : checkdata::TVetSollAsta{};
        }
    };
    const auto coefficiente = [&](corlin::TTipoVerifica tv, int comb) {
        corlin::TDatiInviluppo d;
        DatiI->getDatiInviluppoCombSingola(tv, comb, d);
        for (std::size_t r = 1; r < d.PosAzioni.size(); ++r)
            if (d.PosAzioni[r] >= 1)
                return d.C(4, static_cast<int>(r), 0);
        return 0.0f;
    };
    const auto gruppo = [&](corlin::TTipoVerifica tv, int primo, const std::function<bool(int)>& ammessa) {
        for (int k = 0; k < 12; ++k) {
            TTPREM_TabellaSoll tab;
            const bool massimo = k % 2 == 0;
            const auto pos = static_cast<std::size_t>(ComponenteDecide[k / 2]);
            for (int i = 0; i < nv; ++i) {
                const auto& l = perSez[static_cast<std::size_t>(i)];
                const auto& lo = opposte[static_cast<std::size_t>(i)];
                double migliore = massimo ? -2147483647.0 : 2147483647.0;
                int scelta = 0;
                const corlin::TSollAsta* record = nullptr;
                for (std::size_t cmb = 0; cmb < l.size(); ++cmb) {
                    if (!ammessa(static_cast<int>(cmb) + 1))
                        continue;
                    for (const auto* c : {&l[cmb], cmb < lo.size() ? &lo[cmb] : &l[cmb]}) {
                        const double x = (*c)[pos];
                        if (massimo ? x > migliore : x < migliore) {
                            migliore = x;
                            scelta = static_cast<int>(cmb) + 1;
                            record = c;
                        }
                    }
                }
                const std::string& ns = voci[static_cast<std::size_t>(i)].cod;
                TTPREM_Soll r = record ? RigaSoll(ns, *record) : TTPREM_Soll{};
                r.NS = ns;
                r.CMB = static_cast<uint8_t>(std::min(scelta, 255));
                r.GAM = scelta > 0 ? coefficiente(tv, scelta) : 0.0f;
                tab.push_back(r);
            }
            out.Soll[static_cast<std::size_t>(primo + k)].push_back(std::move(tab));
        }
    };
    leggiComb(corlin::TV_SLV);
    gruppo(corlin::TV_SLV, TS_SLU_nosism_N_max, [&](int cmb) { return !DatiI->CombSismica(corlin::TV_SLV, cmb); });
    gruppo(corlin::TV_SLV, TS_SLU_sism_N_max, [&](int cmb) { return DatiI->CombSismica(corlin::TV_SLV, cmb); });
    if (!tbs2) {
        leggiComb(corlin::TV_SLD);
        gruppo(corlin::TV_SLD, TS_SLD_N_max, [](int) { return true; });
    } else {
        for (auto& l : perSez)
            l.clear();
        for (auto& l : opposte)
            l.clear();
        gruppo(corlin::TV_SLD, TS_SLD_N_max, [](int) { return false; });
    }

    // 14. Serviceability: a sub-table per combination, the deflections
    // relative to the chord of the supports (or, on a cantilever, to the
    // least one).
    const std::pair<TPREM_TipoSoll, corlin::TTipoVerifica> sle[] = {
        {TS_SLE_quasiperm, corlin::TV_SLE_QuasiPermanente},
        {TS_SLE_frequenti, corlin::TV_SLE_Frequente},
        {TS_SLE_rare, corlin::TV_SLE_Rara}};
    bool haS = false, haD = false;
    for (const auto& v : voci) {
        haS |= v.cod == "S";
        haD |= v.cod == "D";
    }
    for (const auto& [kind, tv] : sle) {
        const int K = DatiI->getDatiInviluppi(tv);
        if (K < 1)
            continue;
        leggiComb(tv);
        std::vector<checkdata::TVetDiagDefAsta> defo(static_cast<std::size_t>(nv));
        for (int i = 0; i < nv; ++i)
            checkdata::InviluppoDeformazioniAstePrem(*DatiI, calcSoll, elTutti, defo[static_cast<std::size_t>(i)], tv,
                                                     i, 0, mm);
        for (int cmb = 1; cmb <= K; ++cmb) {
            TTPREM_TabellaSoll tab;
            for (int i = 0; i < nv; ++i) {
                const auto& l = perSez[static_cast<std::size_t>(i)];
                TTPREM_Soll r;
                const auto cs = static_cast<std::size_t>(cmb - 1);
                if (cs < l.size()) {
                    const TTPREM_Soll p = RigaSoll("", l[cs]);
                    r.N = p.N;
                    r.M2 = p.M2;
                    r.M3 = p.M3;
                }
                r.NS = voci[static_cast<std::size_t>(i)].cod;
                r.CMB = static_cast<uint8_t>(std::min(cmb, 255));
                r.QP_COMB = 0;
                // The vertical displacement at the member's station nearest
                // to the section.
                const auto& d = defo[static_cast<std::size_t>(i)];
                const int a = lista[static_cast<std::size_t>(i)].idSef;
                const auto* sa = a >= 1 && a <= pSefI->NumAste ? &pSefI->Aste[static_cast<std::size_t>(a)] : nullptr;
                const float lung = vantor::At(elTutti.Luci, voci[static_cast<std::size_t>(i)].s.Elem - 1);
                if (cs < d.size() && sa) {
                    const int sud = std::clamp<int>(sa->Suddivisioni, 1, 19);
                    const int st = lung > 0 ? std::clamp<int>(static_cast<int>(std::lround(
                                                                  lista[static_cast<std::size_t>(i)].x / lung * sud)),
                                                              0, sud)
                                            : 0;
                    r.FRE = static_cast<float>(d[cs][static_cast<std::size_t>(st)][2]);
                }
                tab.push_back(r);
            }
            if (haS && haD && tab.size() >= 2) {
                const double x0 = out.Ax.front().x, y0 = tab.front().FRE;
                const double x1 = out.Ax.back().x, y1 = tab.back().FRE;
                const double dx = x1 - x0, dy = y1 - y0, l = std::hypot(dx, dy);
                for (std::size_t i = 0; i < tab.size(); ++i) {
                    const double xi = out.Ax[i].x, yi = tab[i].FRE;
                    const double dist = l > 0 ? std::fabs(dy * (xi - x0) - dx * (yi - y0)) / l : std::fabs(yi - y0);
                    tab[i].FRE = static_cast<float>((yi < 0 ? -1.0 : yi > 0 ? 1.0 : 0.0) * dist);
                }
            } else if (!tab.empty()) {
                double minimo = std::numeric_limits<double>::max();
                for (const auto& r : tab)
                    minimo = std::min(minimo, std::fabs(static_cast<double>(r.FRE)));
                for (auto& r : tab)
                    r.FRE = static_cast<float>((r.FRE < 0 ? -1.0 : r.FRE > 0 ? 1.0 : 0.0) * (std::fabs(r.FRE) - minimo));
            }
            out.Soll[kind].push_back(std::move(tab));
        }
    }
}

} // namespace prem
