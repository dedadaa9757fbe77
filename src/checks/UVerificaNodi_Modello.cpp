// The node checkers of the check run: each node's beams and columns are
// read from the span and column records that the member checks left (their
// resisting moments at the joint ends and the column stirrups), the column
// axial force from the seismic combinations, and the joint rules' results
// go into the node record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "checkdata/UModelloVerifiche.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStaffatureSezione.h"
#include "checkdata/USollecitazioniSezioni.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UArmInSezTrasv.h"
#include "checks/UFerriFacceCampata.h"
#include "checks/UNodiEsistenti.h"
#include "checks/UVerificaNodi.h"
#include "checks/UVerificheFamiglie_CA.h"
#include "checks/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

namespace fs = std::filesystem;

// What a node reads of one span: where it lies and its end resisting
// moments (start bottom, start top, end bottom, end top).
struct TCampataPerNodi {
    int Piano = 0, Ni = 0, Nf = 0, PNi = 0, PNf = 0;
    uint8_t Mater = 0;
    uint8_t Esito = 0;
    float Cop = 0;
    std::array<float, 4> MR{};
    int DiamDato = 0; // largest given bar (mm), 0 when the bars were designed
    int PrimaAsta = 0, UltimaAsta = 0;
};
// What a node reads of one column: its end resisting moments (foot then
// head, each max and min about x then about y) and its stirrups.
struct TColonnaPerNodi {
    uint8_t Mater = 0;
    uint8_t Esito = 0;
    float Cop = 0;
    std::array<float, 8> MR{};
    bool StaffeEseguite = false;
    int Dia = 0, NumBlocchi = 0, BracciX = 0, BracciY = 0;
    int DiamBarre = 0; // largest longitudinal bar (mm)
    float PassoPrimo = 0, PassoUltimo = 0;
};

// The span and column records of the run, read once (under a lock: the
// record files are shared) and read again when their files change.
struct TArchivioNodi {
    std::string Chiave;
    std::vector<TCampataPerNodi> Campate;
    std::vector<TColonnaPerNodi> Colonne;
    std::map<int, int> CampataDiAsta, ColonnaDiAsta; // global member -> record
};

std::string ChiaveFileNodi(const fs::path& p)
{
    std::error_code ec;
    const auto sz = fs::file_size(p, ec);
    if (ec)
        return p.string() + "|-";
    const auto t = fs::last_write_time(p, ec);
    return p.string() + "|" + std::to_string(sz) + "|" +
           std::to_string(ec ? 0 : static_cast<long long>(t.time_since_epoch().count()));
}

std::shared_ptr<const TArchivioNodi> ArchivioNodi()
{
    static std::mutex m;
    static std::shared_ptr<const TArchivioNodi> corrente;
    std::lock_guard<std::mutex> lk(m);
    const std::string chiave =
        ChiaveFileNodi(checkdata::NomeFileLavoro(".Campate")) + "#" + ChiaveFileNodi(checkdata::NomeFileLavoro(".Colonne"));
    if (corrente && corrente->Chiave == chiave)
        return corrente;
    auto a = std::make_shared<TArchivioNodi>();
    a->Chiave = chiave;
    {
        const int64_t n = checkdata::TCampata::FileSize();
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t k = 0; k < n; ++k) {
            c->FileRead(k);
            TCampataPerNodi e;
            e.Piano = c->Piano, e.Ni = c->Ni, e.Nf = c->Nf, e.PNi = c->PNi, e.PNf = c->PNf;
            e.Mater = c->Mater, e.Esito = c->EsitoVerifica, e.Cop = c->Cop;
            if (c->Mater == checkdata::MatCA) {
                const auto v = c->Mat_CA.V();
                for (std::size_t i = 0; i < 4; ++i)
                    e.MR[i] = v.Get<float>(checkdata::TCampata_Mat_CA::MomResEstrmiTrave + 4 * i);
                const auto pf = c->Mat_CA.PreFle(0);
                const auto s = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx);
                // Bars the user gave; those the span check designed are not.
                if (s.NumFerriA1 > 0 && s.DiamA1 > 0 && s.NumFerriA2 > 0 && s.DiamA2 > 0 &&
                    !FerriFacceProgettate(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx))
                    e.DiamDato = std::max<int>(s.DiamA1, s.DiamA2);
            }
            const int na = c->Aste.Conta();
            if (na >= 1) {
                e.PrimaAsta = c->Aste.Id[1].Glob;
                e.UltimaAsta = c->Aste.Id[static_cast<std::size_t>(na)].Glob;
            }
            for (int i = 1; i <= na; ++i)
                a->CampataDiAsta.emplace(c->Aste.Id[static_cast<std::size_t>(i)].Glob, static_cast<int>(k));
            a->Campate.push_back(e);
        }
    }
    {
        const int64_t n = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < n; ++k) {
            c->FileRead(k);
            TColonnaPerNodi e;
            e.Mater = c->Mater, e.Esito = c->EsitoVerifica, e.Cop = c->Cop;
            if (c->Mater == checkdata::MatCA && !c->Mat_CA.SezComp) {
                const auto pf = c->Mat_CA.PreFle(0);
                for (std::size_t i = 0; i < 8; ++i)
                    e.MR[i] = pf.Get<float>(checkdata::TColonnaPreFleSLU::MomResEstr + 4 * i);
                const auto t = c->Mat_CA.Taglio(0);
                const auto st = checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
                e.StaffeEseguite = t.Bool(checkdata::TColonnaTaglioSLU::Eseguita);
                e.Dia = st.Dia;
                e.NumBlocchi = std::clamp<int>(st.NumBlocchi, 1, 3);
                e.BracciX = st.NumBracci, e.BracciY = st.NumBracciY;
                e.PassoPrimo = st.Passo(1);
                e.PassoUltimo = st.Passo(e.NumBlocchi);
                for (std::size_t j = 0; j < 3; ++j) {
                    const auto f = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * j);
                    e.DiamBarre = std::max({e.DiamBarre, int(f.DiamA1), int(f.DiamCont), int(f.DiamLaterali)});
                }
            }
            for (int i = 1; i <= c->Aste.Conta(); ++i)
                a->ColonnaDiAsta.emplace(c->Aste.Id[static_cast<std::size_t>(i)].Glob, static_cast<int>(k));
            a->Colonne.push_back(e);
        }
    }
    corrente = a;
    return corrente;
}

int DiamPrefNodi(uint8_t v, int fallback) { return v >= 6 && v <= 40 ? v : fallback; }

const checkdata::TPreferenzeVerifichePiano& PrefPianoNodi(int piano)
{
    const auto& p = checkdata::PreferenzeVerifiche();
    if (piano < 0 || piano >= static_cast<int>(std::size(p.Piano)))
        vantor::LanciaRangeError(piano, 0, static_cast<long long>(std::size(p.Piano)) - 1);
    return p.Piano[piano];
}

// One beam of the node from its quadrant and its span.
TTraveNodoNuovo TraveDelNodo(const checkdata::TNodoStru& n, const checkdata::TNodoStruQuad& q,
                             const TArchivioNodi& a, const nubrel::TInputMovra& m, double* fydTrave)
{
    TTraveNodoNuovo t;
    if (q.NumAstaGlob <= 0)
        return t;
    t.Presente = true;
    t.Larghezza = q.Larg;
    t.Altezza = q.Alte;
    const auto it = a.CampataDiAsta.find(q.NumAstaGlob);
    const TCampataPerNodi* c = it != a.CampataDiAsta.end() ? &a.Campate[static_cast<std::size_t>(it->second)] : nullptr;
    // A beam of another material makes a joint these rules do not cover.
    if (c && c->Mater != checkdata::MatCA)
        throw ENonVerificabile("verifica non ancora disponibile per i nodi con travi non in cemento armato");
    if (!c || c->Esito == checkdata::EV_None || (c->MR[0] <= 0 && c->MR[1] <= 0 && c->MR[2] <= 0 && c->MR[3] <= 0))
        throw vantor::EMovra("Momenti resistenti della trave " + std::to_string(q.NumAstaGlob) +
                             " al nodo non disponibili: la trave non è stata verificata");
    bool inizio;
    if (c->PNi == n.Piano && c->Ni == n.Nodo)
        inizio = true;
    else if (c->PNf == n.Piano && c->Nf == n.Nodo)
        inizio = false;
    else
        inizio = c->PrimaAsta == q.NumAstaGlob;
    t.MRinf = c->MR[inizio ? 0 : 2];
    t.MRsup = c->MR[inizio ? 1 : 3];
    // Cover to the bars' axis as the span check takes it: clear cover,
    // stirrup and half the largest bar.
    const auto& pp = PrefPianoNodi(c->Piano);
    const int diamMax = DiamPrefNodi(pp.b[prefs::piano::Tra_CA_Lon_Fi_Max], 24);
    const int diamSta = DiamPrefNodi(pp.b[prefs::piano::Tra_CA_Sta_Fi_Min], 8);
    // Designed bars are not kept bar by bar in the span record: their
    // diameter is unknown and they take no part in the diameter check.
    t.Diametro = c->DiamDato;
    t.Copriferro = (c->Cop > 0 ? c->Cop : 3.0) + diamSta / 10.0 + (c->DiamDato > 0 ? c->DiamDato : diamMax) / 20.0;
    if (fydTrave) {
        const auto asta = m.GestioneAste.getAstaGlob(q.NumAstaGlob);
        *fydTrave = MaterialiSezioneCA(m, asta.Sezione, c->Piano, false).Slu.fyd;
    }
    return t;
}

// The column's axial force at the node over the seismic combinations of
// the ultimate envelope (compression positive): least and greatest.
void AssialeColonnaNodo(const checkdata::TNodoStru& n, TRisorseVerifica& r, double& nMinCompr, double& nMaxCompr)
{
    nMinCompr = nMaxCompr = 0;
    if (n.NumPilSup <= 0)
        return;
    const auto& sef = *r.Calcolo().GetPSefInput();
    int elem = 0, staz = 0;
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (a.AstaModello != n.NumPilSup)
            continue;
        if (a.NodoI == n.IndSef || a.NodoJ == n.IndSef) {
            elem = e;
            staz = a.NodoI == n.IndSef ? 0 : std::min<int>(a.Suddivisioni, 19);
            break;
        }
    }
    if (elem == 0)
        throw vantor::EMovra("Pilastro superiore del nodo assente dal modello di calcolo");
    auto& inv = r.Inviluppo();
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSismiche(corlin::TV_SLV, corlin::IE_StrutturaCA, def);
    // Without a seismic combination the whole ultimate envelope stands in.
    const auto d = def.NumComb > 0 ? inv.GetDiagAstaUtente(elem, corlin::TV_SLV, def, corlin::IE_StrutturaCA, nullptr, 1.0)
                                   : inv.GetDiagAsta(elem, corlin::TV_SLV, corlin::IE_StrutturaCA, nullptr, 1.0);
    // The solver's axial force is positive in tension.
    const double a = -d.Min.Valori[static_cast<std::size_t>(staz)][3];
    const double b = -d.Max.Valori[static_cast<std::size_t>(staz)][3];
    nMinCompr = std::min(a, b);
    nMaxCompr = std::max(a, b);
}

struct TDatiNodoModello {
    TNodoNuovoIn In;
    std::array<double, 4> FydTravi{}; // per quadrant, 0 when no beam
    double fctm = 0;
    bool StaffeTrovate = false;
    int DiamPil = 0;
    double PassoPil = 0;
};

TDatiNodoModello DatiNodoModello(const checkdata::TNodoStru& n, TRisorseVerifica& r, const TArchivioNodi& a)
{
    const auto& m = r.Modello;
    const auto& cod = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    TDatiNodoModello d;
    auto& in = d.In;
    in.Norma = static_cast<int>(cod.Normativa);
    in.Classe = cod.ClasseDuttilita;
    in.Lx = n.xy_width;
    in.Ly = n.xy_height;
    in.Confinato = n.Confinato;
    const int pilastro = n.NumPilInf > 0 ? n.NumPilInf : n.NumPilSup;
    const auto astaPil = m.GestioneAste.getAstaGlob(pilastro);
    const auto mat = MaterialiSezioneCA(m, astaPil.Sezione, n.Piano, true);
    in.fck = mat.fck;
    in.fcd = mat.Slu.fcd;
    in.fywd = mat.fywd;
    d.fctm = 0.3 * std::pow(mat.fck / 10.0, 2.0 / 3.0) * 10.0;
    AssialeColonnaNodo(n, r, in.NMinCompr, in.NMaxCompr);

    // The column stirrups with the larger diameter over spacing; the column
    // below on a tie.
    double migliore = 0;
    auto staffe = [&](int glob, bool sotto) {
        if (glob <= 0)
            return;
        const auto it = a.ColonnaDiAsta.find(glob);
        if (it == a.ColonnaDiAsta.end())
            return;
        const auto& c = a.Colonne[static_cast<std::size_t>(it->second)];
        const double passo = sotto ? c.PassoPrimo : c.PassoUltimo;
        if (c.Mater != checkdata::MatCA || !c.StaffeEseguite || !(passo > 0) || c.Dia <= 0)
            return;
        const double rapp = c.Dia / passo;
        if (rapp > migliore) {
            migliore = rapp;
            d.StaffeTrovate = true;
            d.DiamPil = c.Dia;
            d.PassoPil = passo;
            // hjc runs between the outermost column bars: their axis lies
            // past the cover, the stirrup and half the bar.
            in.CopPil = (c.Cop > 0 ? c.Cop : 3.0) + c.Dia / 10.0 + c.DiamBarre / 20.0;
            in.BracciX = std::max(2, c.BracciY);
            in.BracciY = std::max(2, c.BracciX);
        }
    };
    staffe(n.NumPilInf, true);
    staffe(n.NumPilSup, false);
    const auto& pp = PrefPianoNodi(n.Piano);
    const int fiMin = DiamPrefNodi(pp.b[prefs::piano::Pil_CA_Sta_Fi_Min], 8);
    in.DiamIniziale = std::max(d.DiamPil, fiMin);
    in.DiamMax = std::max(in.DiamIniziale, DiamPrefNodi(pp.b[prefs::piano::Pil_CA_Sta_Fi_Max], 12));
    in.PassoIniziale = d.PassoPil;
    const uint8_t dMin = pp.b[prefs::piano::Pil_CA_Sta_Dist_Min];
    in.PassoMin = dMin >= 3 && dMin <= 30 ? dMin * 10.0 : 50.0;
    const uint8_t inc = pp.b[prefs::piano::Pil_CA_Sta_Inc];
    in.PassoStep = inc >= 5 && inc <= 100 ? inc : 10.0;

    // Beams: quadrants 1 and 3 along X, 2 and 4 along Y.
    in.X.A = TraveDelNodo(n, n.TraQuad1, a, m, &d.FydTravi[0]);
    in.Y.A = TraveDelNodo(n, n.TraQuad2, a, m, &d.FydTravi[1]);
    in.X.B = TraveDelNodo(n, n.TraQuad3, a, m, &d.FydTravi[2]);
    in.Y.B = TraveDelNodo(n, n.TraQuad4, a, m, &d.FydTravi[3]);
    return d;
}

// The joint checks are of reinforced-concrete frames: a node of another
// material or at the foot of a column with none below stays unchecked.
void RichiediNodoCA(const checkdata::TNodoStru& n)
{
    if (n.Mater() != checkdata::MatCA)
        throw ENonVerificabile(n.NumPilInf <= 0 ? "verifica non prevista per i nodi senza pilastro inferiore"
                                              : "verifica non ancora disponibile per i nodi non in cemento armato");
}

void RichiediStatiLimiteNodi(const TRisorseVerifica& r)
{
    if (r.InviluppoBase != 0)
        throw vantor::EMovra("Verifica dei nodi alle tensioni ammissibili non disponibile");
}

// The beam-bar diameters of one direction.
void DiametroDirezioneNodo(const TDatiNodoModello& d, const TDirezioneNodoNuovo& dir, double fydA, double fydB,
                           double hc, int& limite, int& presente, checkdata::TBool& esito)
{
    const auto& in = d.In;
    std::vector<std::pair<double, double>> rapporti;
    double fyd = 0;
    int diam = 0;
    for (const auto& [t, f] : {std::pair{&dir.A, fydA}, std::pair{&dir.B, fydB}}) {
        if (!t->Presente || t->Diametro <= 0)
            continue;
        diam = std::max(diam, t->Diametro);
        fyd = fyd > 0 ? std::min(fyd, f) : f;
        // ρ'/ρ of the beam: the bars' yield forces share the lever and the steel.
        rapporti.emplace_back(std::fabs(t->MRinf), std::fabs(t->MRsup));
    }
    // The least compression of the seismic combinations governs the bond.
    const auto l = LimiteDiametroBarreNodo(in.Classe, -in.NMinCompr, in.Lx, in.Ly, in.fcd, d.fctm, fyd, hc * 10.0,
                                           dir.NumTravi() == 2, rapporti, diam);
    limite = l.Limite;
    presente = diam;
    esito = l.Verificata;
}

// The partial factor of concrete in the brittle mechanisms of an existing
// building (C8.7.2.2): the model's existing concrete holds its mean
// strength over the confidence factor.
constexpr double GammaCFragileNodoEs = 1.5;

// A joint of an existing building (C8.7.2.3.5): the principal stresses of
// the joint panel under the column's axial force and the joint shear the
// beams' bars bring at their resisting moments (the larger of the two
// sway senses per direction; the column shear, which would lessen it, is
// left out), tension against 0.3 √fc and compression against 0.5 fc, fc
// the concrete's strength over γc. The least compression of the seismic
// combinations governs the tension, the greatest the compression.
bool VerificaNodoEsistenteModello(checkdata::TNodoStru& n, const TDatiNodoModello& d)
{
    const auto& in = d.In;
    const double vx = TaglioNodoVjbd(in.X, 1.0), vy = TaglioNodoVjbd(in.Y, 1.0);
    TNodoEsistenteIn e;
    e.Ag = in.Lx * in.Ly;
    e.fc = in.fck / GammaCFragileNodoEs;
    if (!(e.Ag > 0) || !(e.fc > 0))
        throw vantor::EMovra("Dimensioni del pilastro o resistenza del calcestruzzo al nodo non disponibili: "
                             "verifica del nodo non eseguita");
    e.ForzeAggiuntive = {{0, vx}, {90, vy}};
    e.N = in.NMinCompr;
    const TNodoEsistenteOut t = VerificaTensioniPrincipaliNodo(e);
    e.N = in.NMaxCompr;
    const TNodoEsistenteOut c = VerificaTensioniPrincipaliNodo(e);
    auto& b = n.Confinamento_Slu;
    b = checkdata::TNodoConfinato{};
    b.Confinato = n.Confinato;
    b.Eseguita = true;
    b.Arm.NumCombVerX = 1;
    b.Arm.SigNt_X = static_cast<float>(t.X.RapportoT);
    b.Arm.SigNt_Y = static_cast<float>(t.Y.RapportoT);
    b.Arm.CodeSnt_X = t.X.FallitaT ? ErroreNodoTrazione : 0;
    b.Arm.CodeSnt_Y = t.Y.FallitaT ? ErroreNodoTrazione : 0;
    b.Cls.NumCombVerX = 1;
    b.Cls.SigNc_X = static_cast<float>(c.X.RapportoC);
    b.Cls.SigNc_Y = static_cast<float>(c.Y.RapportoC);
    b.Cls.CodeSnc_X = c.X.FallitaC ? ErroreNodoCompressione : 0;
    b.Cls.CodeSnc_Y = c.Y.FallitaC ? ErroreNodoCompressione : 0;
    b.Cls.Rx = static_cast<float>(t.X.V);
    b.Cls.Ry = static_cast<float>(t.Y.V);
    b.Cls.scx = static_cast<float>(std::min(t.X.RapportoT, c.X.RapportoC));
    b.Cls.scy = static_cast<float>(std::min(t.Y.RapportoT, c.Y.RapportoC));
    b.CoeffSic_X = b.Cls.scx;
    b.CoeffSic_Y = b.Cls.scy;
    b.Vn_X = static_cast<float>(t.X.V);
    b.Vn_Y = static_cast<float>(t.Y.V);
    b.Ttravi_X = static_cast<float>(vx);
    b.Ttravi_Y = static_cast<float>(vy);
    // The greatest compression (the compressed strut) and the least (the
    // tension).
    b.N_X = static_cast<float>(in.NMaxCompr);
    b.N_Y = static_cast<float>(in.NMinCompr);
    const bool ok = n.EsitoVerifiche();
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

} // namespace

bool VerificaNodoStrutturaleModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    RichiediNodoCA(n);
    RichiediStatiLimiteNodi(r);
    const auto a = ArchivioNodi();
    const auto d = DatiNodoModello(n, r, *a);
    // An existing building under assessment: its joints by the rules of
    // existing frames, not by the design rules of new ones.
    if (checkdata::DatiModelloVerifiche(r.Modello).ValutazionePGA) {
        // Its joint shear comes from the beams' bars at yield, whatever the
        // action: at the steps of the PGA assessment it would fail the
        // joint at the smallest action and give no capacity. The joint
        // shear of the analysis at each step is not built yet.
        if (r.PassoPGA)
            throw ENonVerificabile("verifica dei nodi degli edifici esistenti non eseguita ai passi della PGA: "
                                   "il taglio del nodo dalle sollecitazioni di ogni passo non è ancora disponibile");
        return VerificaNodoEsistenteModello(n, d);
    }
    auto& b = n.Confinamento_Slu;
    const int norma = d.In.Norma;
    if (norma != 3 && norma != 5 && norma != 6)
        throw vantor::EMovra("Verifica dei nodi non disponibile per la normativa del modello");
    // A joint whose columns have no stirrups cannot be checked: it must not
    // read as satisfied.
    if (!d.StaffeTrovate)
        throw vantor::EMovra("Staffe dei pilastri al nodo non disponibili: verifica del nodo non eseguita");
    if (norma == 6 || !n.Confinato) {
        const auto o = VerificaNodoNuovo(d.In);
        b = checkdata::TNodoConfinato{};
        b.Confinato = n.Confinato;
        b.Eseguita = true;
        b.Arm.NumCombVerX = 1;
        b.Arm.CodeSnt_X = o.CodiceT;
        b.Arm.SigNt_X = static_cast<float>(o.SigNt);
        b.Arm.Inter = static_cast<float>(o.Passo);
        b.Arm.fi = static_cast<uint8_t>(o.Diametro);
        b.Arm.Rap1 = static_cast<float>(o.Rap1);
        b.Arm.Rap2 = static_cast<float>(o.Rap2);
        b.Arm.bj = static_cast<float>(std::max(o.X.bj, o.Y.bj));
        b.Arm.UsaStaffePil = o.Diametro == d.DiamPil && std::fabs(o.Passo - d.PassoPil) < 1e-3;
        b.Cls.NumCombVerX = 1;
        b.Cls.CodeSnc_X = o.CodiceC;
        b.Cls.SigNc_X = static_cast<float>(o.SigNc);
        b.Cls.Rx = static_cast<float>(o.X.Vjbd);
        b.Cls.Ry = static_cast<float>(o.Y.Vjbd);
        b.Cls.scx = static_cast<float>(o.X.RapportoC);
        b.Cls.scy = static_cast<float>(o.Y.RapportoC);
        b.Cls.eta = static_cast<float>(o.Eta);
        b.Cls.nid = static_cast<float>(o.NuC);
        // The greatest compression (the strut) and the least (the stirrups).
        b.N_X = static_cast<float>(d.In.NMaxCompr);
        b.N_Y = static_cast<float>(d.In.NMinCompr);
    }

    // The diameters of the beam bars through the joint (a warning).
    auto& v = n.VerDiamTravi;
    if (checkdata::PreferenzeVerifiche().VerDiamTravi && b.Eseguita) {
        v = checkdata::TNodoVerDiamTravi{};
        v.Eseguita = true;
        // The record is packed: the results go through locals, never a
        // reference bound to its fields.
        int limX = 0, dX = 0, limY = 0, dY = 0;
        checkdata::TBool esX, esY;
        DiametroDirezioneNodo(d, d.In.X, d.FydTravi[0], d.FydTravi[2], d.In.Lx, limX, dX, esX);
        DiametroDirezioneNodo(d, d.In.Y, d.FydTravi[1], d.FydTravi[3], d.In.Ly, limY, dY, esY);
        v.fiX_Lim_Out = limX, v.fiX_d = dX, v.EsitoX = esX;
        v.fiY_Lim_Out = limY, v.fiY_d = dY, v.EsitoY = esY;
        // The quadrants hold no inclined beam: no bar crosses diagonally.
        v.fiIncl_Lim_Out = 32;
        v.EsitoIncl = true;
    }
    const bool ok = n.EsitoVerifiche();
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

bool VerificaGerarchiaNodoModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    RichiediNodoCA(n);
    RichiediStatiLimiteNodi(r);
    auto& g = n.GerRes;
    const auto& cod = r.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const int classe = cod.ClasseDuttilita;
    // Only a dissipative frame with a column above and below the node asks
    // for the hierarchy: the roof, a non-dissipative structure and an
    // existing building under assessment (whose members are as built) do
    // not.
    if (!checkdata::PreferenzeVerifiche().Varie.Gerarchia_Resistenze_Verifica || (classe != 1 && classe != 2) ||
        checkdata::DatiModelloVerifiche(r.Modello).ValutazionePGA ||
        n.NumPilInf <= 0 || n.NumPilSup <= 0 || n.NumTra() == 0) {
        g.VerEseguita = false;
        const bool ok = n.EsitoVerifiche();
        n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
        return ok;
    }
    const auto a = ArchivioNodi();
    const auto colonna = [&](int glob) -> const TColonnaPerNodi& {
        const auto it = a->ColonnaDiAsta.find(glob);
        if (it == a->ColonnaDiAsta.end())
            throw vantor::EMovra("Pilastro " + std::to_string(glob) + " del nodo senza verifica");
        const auto& c = a->Colonne[static_cast<std::size_t>(it->second)];
        if (c.Mater != checkdata::MatCA || c.Esito == checkdata::EV_None)
            throw vantor::EMovra("Momenti resistenti del pilastro " + std::to_string(glob) + " non disponibili");
        return c;
    };
    const auto& inf = colonna(n.NumPilInf);
    const auto& sup = colonna(n.NumPilSup);
    // The column below meets the node with its head, the one above with its
    // foot; beams along X bend the columns about their y axis.
    auto minimo = [](float x, float y) { return std::min(std::fabs(double(x)), std::fabs(double(y))); };
    TGerarchiaNodoDirIn x, y;
    x.McInf = minimo(inf.MR[6], inf.MR[7]);
    x.McSup = minimo(sup.MR[2], sup.MR[3]);
    y.McInf = minimo(inf.MR[4], inf.MR[5]);
    y.McSup = minimo(sup.MR[0], sup.MR[1]);
    x.Travi.A = TraveDelNodo(n, n.TraQuad1, *a, r.Modello, nullptr);
    x.Travi.B = TraveDelNodo(n, n.TraQuad3, *a, r.Modello, nullptr);
    y.Travi.A = TraveDelNodo(n, n.TraQuad2, *a, r.Modello, nullptr);
    y.Travi.B = TraveDelNodo(n, n.TraQuad4, *a, r.Modello, nullptr);
    const auto o = VerificaGerarchiaNodo(GammaRdGerarchiaNodo(static_cast<int>(cod.Normativa), classe), x, y);
    g.VerEseguita = true;
    g.ResMiny = static_cast<float>(o.X.Rapporto1);
    g.ResMaxy = static_cast<float>(o.X.Rapporto2);
    g.ResMinz = static_cast<float>(o.Y.Rapporto1);
    g.ResMaxz = static_cast<float>(o.Y.Rapporto2);
    g.SomMrtMinYloc = static_cast<float>(o.X.SommaMb1);
    g.SomMrtMaxYloc = static_cast<float>(o.X.SommaMb2);
    g.SomSollPMinYloc = g.SomSollPMaxYloc = static_cast<float>(o.X.SommaMc);
    g.SomMrtMinZloc = static_cast<float>(o.Y.SommaMb1);
    g.SomMrtMaxZloc = static_cast<float>(o.Y.SommaMb2);
    g.SomSollPMinZloc = g.SomSollPMaxZloc = static_cast<float>(o.Y.SommaMc);
    g.esito = o.Verificata;
    g.PosRis = -1;
    const bool ok = n.EsitoVerifiche();
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

bool EsitoNodoStrutturale(checkdata::TNodoStru& n, TRisorseVerifica&)
{
    RichiediNodoCA(n);
    const bool ok = n.EsitoVerifiche();
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

void RegistraVerificatoriNodi(TRegistroVerificatori& reg)
{
    reg.RegistraNodo(TTipoFaseVerifica::FaseVerNodiStru, VerificaNodoStrutturaleModello);
    reg.RegistraNodo(TTipoFaseVerifica::FaseGerResVer, VerificaGerarchiaNodoModello);
    reg.RegistraNodo(TTipoFaseVerifica::FaseVerNodiEsitoGlob, EsitoNodoStrutturale);
}

// ---------------------------------------------------------------------------
// Messages.

namespace {

std::string NumeroNodi(double v)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", v);
    return s;
}

} // namespace

void VisualizzaErroriNodoStru(const checkdata::TNodoStru& n, TGiornaleVerifiche& g)
{
    const auto& b = n.Confinamento_Slu;
    if (b.Eseguita) {
        // An existing joint (no joint stirrups designed): the principal
        // stresses of each direction.
        if (b.Arm.fi == 0 && b.Arm.Inter == 0) {
            const struct {
                uint8_t codice;
                float rapporto;
                const char* dir;
            } es[4] = {{b.Arm.CodeSnt_X, b.Arm.SigNt_X, "X"}, {b.Arm.CodeSnt_Y, b.Arm.SigNt_Y, "Y"},
                       {b.Cls.CodeSnc_X, b.Cls.SigNc_X, "X"}, {b.Cls.CodeSnc_Y, b.Cls.SigNc_Y, "Y"}};
            for (const auto& x : es) {
                if (x.codice == 0)
                    continue;
                std::string t;
                DescrizioneErroreNodo(x.codice, t);
                g.VisualizzaErrore(t + " Direzione " + x.dir + ": resistenza/tensione principale = " +
                                       NumeroNodi(x.rapporto) + " (taglio nel nodo X = " + NumeroNodi(b.Cls.Rx) +
                                       " daN, Y = " + NumeroNodi(b.Cls.Ry) + " daN).",
                                   ColoreGiornaleErrore);
            }
        }
        for (uint8_t c : {b.Arm.CodeSnt_X, b.Cls.CodeSnc_X}) {
            if (c == 0 || (b.Arm.fi == 0 && b.Arm.Inter == 0))
                continue;
            std::string t;
            DescrizioneErroreNodo(c, t);
            if (c == ErroreNodoTrazione || c == ErroreNodoStaffe)
                t += " Staffe nel nodo Ø" + std::to_string(b.Arm.fi) + "/" + std::to_string(std::lround(b.Arm.Inter)) +
                     " mm: fornite/richieste = " + NumeroNodi(b.Arm.SigNt_X) + ".";
            else if (c == ErroreNodoCompressione)
                t += " Resistenza/Vjbd = " + NumeroNodi(b.Cls.SigNc_X) + " (Vjbd X = " + NumeroNodi(b.Cls.Rx) +
                     " daN, Y = " + NumeroNodi(b.Cls.Ry) + " daN).";
            g.VisualizzaErrore(t.empty() ? "Verifica del nodo non superata (codice " + std::to_string(c) + ")." : t,
                               ColoreGiornaleErrore);
        }
    }
    const auto& r = n.GerRes;
    if (r.VerEseguita && !r.esito)
        g.VisualizzaErrore("Gerarchia delle resistenze pilastri-travi non soddisfatta: ΣMc,Rd/(γRd·ΣMb,Rd) = " +
                               NumeroNodi(std::min(r.ResMiny, r.ResMaxy)) + " in direzione X, " +
                               NumeroNodi(std::min(r.ResMinz, r.ResMaxz)) + " in direzione Y.",
                           ColoreGiornaleErrore);
    VisualizzaSegnalazioniNodoStru(n, g);
}

void VisualizzaSegnalazioniNodoStru(const checkdata::TNodoStru& n, TGiornaleVerifiche& g)
{
    const auto& v = n.VerDiamTravi;
    if (!v.Eseguita)
        return;
    const struct {
        bool esito;
        int d, lim;
        const char* dir;
    } righe[2] = {{v.EsitoX, v.fiX_d, v.fiX_Lim_Out, "X"}, {v.EsitoY, v.fiY_d, v.fiY_Lim_Out, "Y"}};
    for (const auto& e : righe)
        if (!e.esito)
            g.VisualizzaErrore(std::string("Diametro delle barre delle travi passanti nel nodo in direzione ") + e.dir +
                                   " (Ø" + std::to_string(e.d) + ") superiore al massimo ammesso (Ø" +
                                   std::to_string(e.lim) + ").",
                               ColoreGiornaleAvviso);
}

} // namespace checks
