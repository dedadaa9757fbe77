// The composite column in the check run: its check input built from the
// model (the section type's steel profile, steel and concrete, the outer
// concrete sizes) and from the run's envelopes at the column's head and
// foot, with the permanent loads' share of each axial force; then checked.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "checkdata/UElemsAsteVerif.h"
#include "checkdata/UModelloVerifiche.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UPreparaSezioniColonna.h"
#include "checkdata/UPreparaVerificheAste.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

using O = checkdata::TGrufoOffset;

// The envelope group the column sections are read with.
constexpr int GruppoColonne = 4;

bool CondizionePermanente(const corlin::TSefInput& sef, int condizione)
{
    if (condizione < 1 || condizione > sef.NumAzioni())
        return false;
    const uint8_t t = sef.Azioni[static_cast<std::size_t>(condizione)].Tipo;
    return t == 1 || t == 14;  // structural and non-structural permanent loads
}

std::string ChiaveTubo(const std::string& s)
{
    std::string o;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            o += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return o;
}

std::vector<std::string> CelleCsv(const std::string& r)
{
    std::vector<std::string> c;
    std::stringstream ss(r);
    for (std::string t; std::getline(ss, t, ',');)
        c.push_back(t);
    return c;
}

double NumeroCatalogo(const std::string& t, const std::string& file)
{
    std::size_t n = 0;
    double v = 0;
    try {
        v = std::stod(t, &n);
    } catch (const std::exception&) {
        n = 0;
    }
    if (n == 0 || !std::isfinite(v))
        throw vantor::EFileDanneggiato("Catalogo dei profili " + file + ": valore non numerico \"" + t + "\"");
    return v;
}

// A hollow section of the catalogue by its name, with an optional " CF" or
// " HF" after it for the cold-formed or the hot-finished one (the
// hot-finished one first when the name alone is given). None when the name
// is not a tube of the catalogue.
std::optional<checkdata::TDatiColonnaMista::TTubo> TuboCatalogo(const std::string& nome, bool& circolare)
{
    std::string chiave = ChiaveTubo(nome), processo;
    if (chiave.size() > 2 && (chiave.ends_with("CF") || chiave.ends_with("HF")) &&
        std::isdigit(static_cast<unsigned char>(chiave[chiave.size() - 3]))) {
        processo = chiave.substr(chiave.size() - 2);
        chiave.resize(chiave.size() - 2);
    }
    for (const bool chs : {true, false}) {
        const std::string file = chs ? "steel_profiles_CHS.csv" : "steel_profiles_RHS.csv";
        std::ifstream in(vantor::FileDatiRiferimento(file));
        if (!in)
            throw vantor::EErroreIO("Impossibile aprire il catalogo dei profili " + file);
        std::string riga;
        std::getline(in, riga);
        while (std::getline(in, riga)) {
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            const auto c = CelleCsv(riga);
            if (c.empty() || ChiaveTubo(c[0]) != chiave)
                continue;
            checkdata::TDatiColonnaMista::TTubo t;
            if (chs) {
                if (c.size() < 8 || !processo.empty())
                    continue;
                // designation, D, t, A, G, I, Wel, Wpl
                t.H = t.B = static_cast<float>(NumeroCatalogo(c[1], file));
                t.t = static_cast<float>(NumeroCatalogo(c[2], file));
                t.A = static_cast<float>(NumeroCatalogo(c[3], file));
                t.Iy = t.Iz = static_cast<float>(NumeroCatalogo(c[5], file));
                t.Wply = t.Wplz = static_cast<float>(NumeroCatalogo(c[7], file));
            } else {
                // designation, kind, process, standard, h, b, t, ro, ri, A, G,
                // Iy, Wel,y, Wpl,y, iy, Iz, Wel,z, Wpl,z
                if (c.size() < 18 || (!processo.empty() && ChiaveTubo(c[2]) != processo))
                    continue;
                t.H = static_cast<float>(NumeroCatalogo(c[4], file));
                t.B = static_cast<float>(NumeroCatalogo(c[5], file));
                t.t = static_cast<float>(NumeroCatalogo(c[6], file));
                t.Ro = static_cast<float>(NumeroCatalogo(c[7], file));
                t.A = static_cast<float>(NumeroCatalogo(c[9], file));
                t.Iy = static_cast<float>(NumeroCatalogo(c[11], file));
                t.Wply = static_cast<float>(NumeroCatalogo(c[13], file));
                t.Iz = static_cast<float>(NumeroCatalogo(c[15], file));
                t.Wplz = static_cast<float>(NumeroCatalogo(c[17], file));
            }
            circolare = chs;
            return t;
        }
    }
    return std::nullopt;
}

// Two sizes in cm equal within half a millimetre.
bool StessaMisura(double cm, double mm)
{
    return std::fabs(cm * 10.0 - mm) <= 0.5;
}

std::string Cm(double v)
{
    std::ostringstream o;
    o << v;
    return o.str();
}

} // namespace

TSezioneTipologiaComposta SezioneTipologiaComposta(const vantor2::TSezione& t)
{
    const std::string tip = "la tipologia \"" + t.Nome + "\"";
    TSezioneTipologiaComposta r;
    r.D1 = t.D[1], r.D2 = t.D[2];
    if (!std::isfinite(r.D1) || !std::isfinite(r.D2) || !(r.D1 > 0) || r.D2 < 0)
        throw vantor::EMovra(tip + " senza le dimensioni della sezione (D1 x D2)");
    bool circolare = false;
    if (const auto tubo = TuboCatalogo(t.Nome, circolare)) {
        r.Tubo = *tubo;
        if (circolare) {
            r.Tipo = TTipoSezComp::TuboCircolare;
            if (r.D2 != 0 || !StessaMisura(r.D1, tubo->H))
                throw vantor::EMovra(tip + ": un tubo circolare riempito vuole D1 pari al diametro del tubo (" +
                                     Cm(tubo->H / 10) + " cm) e D2 = 0; indicati D1 = " + Cm(r.D1) +
                                     ", D2 = " + Cm(r.D2));
            return r;
        }
        r.Tipo = TTipoSezComp::TuboRettangolare;
        // Either way round: D1 along the section's x.
        if (StessaMisura(r.D1, tubo->B) && StessaMisura(r.D2, tubo->H))
            return r;
        if (StessaMisura(r.D1, tubo->H) && StessaMisura(r.D2, tubo->B)) {
            std::swap(r.Tubo.H, r.Tubo.B);
            std::swap(r.Tubo.Iy, r.Tubo.Iz);
            std::swap(r.Tubo.Wply, r.Tubo.Wplz);
            return r;
        }
        throw vantor::EMovra(tip + ": D1 x D2 (" + Cm(r.D1) + " x " + Cm(r.D2) + " cm) non sono i lati del tubo (" +
                             Cm(tubo->B / 10) + " x " + Cm(tubo->H / 10) + " cm)");
    }
    // The section type names the profile as a steel type names its own: a
    // name outside the catalogue leaves the column unchecked.
    quarnet::TProfiloOmbrikIn p;
    try {
        p = quarnet::ConvertiProfInOmbrikIn(t.Nome);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra&) {
        throw vantor::EMovra(tip + " non indica un profilo a I o H né un tubo del catalogo");
    }
    r.Profilo = p.Nome;
    if (r.D2 == 0) {
        const double diag = std::hypot(p.h, p.b), d3 = t.D[3];
        if (!std::isfinite(d3) || d3 < 0)
            throw vantor::EMovra(tip + ": spessore del tubo (D3) non valido");
        if (d3 > 0) {
            r.Tipo = TTipoSezComp::ProfiloInTubo;
            r.Tubo.H = r.Tubo.B = static_cast<float>(r.D1 * 10);
            r.Tubo.t = static_cast<float>(d3 * 10);
            if (!(2 * d3 < r.D1) || !(diag < (r.D1 - 2 * d3) * 10))
                throw vantor::EMovra(tip + ": il profilo " + p.Nome + " non entra nel tubo di diametro " + Cm(r.D1) +
                                     " cm e spessore " + Cm(d3) + " cm");
            return r;
        }
        r.Tipo = TTipoSezComp::ProfiloInCerchio;
        if (!(diag < r.D1 * 10))
            throw vantor::EMovra(tip + ": il profilo " + p.Nome + " non entra nel cerchio di diametro " + Cm(r.D1) +
                                 " cm");
        return r;
    }
    if (StessaMisura(r.D1, p.b) && StessaMisura(r.D2, p.h)) {
        r.Tipo = TTipoSezComp::ProfiloParzRivestito;
        return r;
    }
    r.Tipo = TTipoSezComp::ProfiloRivestito;
    if (!(r.D1 * 10 > p.b) || !(r.D2 * 10 > p.h))
        throw vantor::EMovra(tip + ": il profilo " + p.Nome + " (" + Cm(p.b / 10) + " x " + Cm(p.h / 10) +
                             " cm) esce dal calcestruzzo D1 x D2 (" + Cm(r.D1) + " x " + Cm(r.D2) + " cm)");
    return r;
}

double SforzoPermanenteCombinazione(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                    corlin::TTipoVerifica tipo, int comb, int astaSef, const std::vector<double>& pos,
                                    double fattore)
{
    if (comb < 1 || comb > inv.getDatiInviluppi(tipo))
        return 0.0;
    const corlin::TSefInput& sef = *calc.GetPSefInput();
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    inv.getDatiInviluppoCombSingola(tipo, comb, *def);
    double ng = 0;
    for (std::size_t r = 1; r < def->PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
        const int cond = def->PosAzioni[r];
        const float k = def->C(GruppoColonne, static_cast<int>(r), 0);
        if (k == 0.0f || !CondizionePermanente(sef, cond))
            continue;
        const auto d = calc.GetDiagAsta(astaSef, cond, tipo, 0, &pos, 1.0);
        ng += static_cast<double>(k) * d[0][3];
    }
    return ng * fattore;
}

void PreparaColonnaCompostaModello(const checkdata::TColonna& c, TRisorseVerifica& r,
                                   const checkdata::TNodoStruDi& nodi, quarnet::TGRUFO& g)
{
    const auto& m = r.Modello;
    const std::string chi = "Colonna composta del filo " + std::to_string(c.Filo);
    if (c.Tipologia < 1 || c.Tipologia > m.EditorTipologie.numTipologie())
        throw vantor::EMovra(chi + ": tipologia di sezione " + std::to_string(c.Tipologia) + " inesistente");
    const auto& t = m.EditorTipologie.Tipologia(c.Tipologia);
    const std::string tip = "la tipologia " + std::to_string(c.Tipologia) + " (\"" + t.Nome + "\")";
    if (vantor2::FormaTipologia(t.Forma) != vantor2::TFormaTipologia::Composta)
        throw vantor::EMovra(chi + ": " + tip + " non è una sezione composta acciaio-calcestruzzo");
    TSezioneTipologiaComposta k;
    try {
        k = SezioneTipologiaComposta(t);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra& e) {
        throw vantor::EMovra(chi + ": " + e.what());
    }
    if (t.NumMateriale < 1 || t.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(chi + ": " + tip + " non indica il calcestruzzo");
    if (t.NumMateriale2 < 1 || t.NumMateriale2 > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(chi + ": " + tip + " non indica l'acciaio del profilo");

    const auto dm = checkdata::DatiModelloVerifiche(m);
    const auto& pref = checkdata::PreferenzeVerifiche();
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    checkdata::TDatiColonnaMista d;
    d.Nome = std::to_string(c.Filo) + " - " + m.DatiGenModello.getNomePiano(c.Piano);
    d.Codice = checkdata::CodiceNormaColonnaMista(dm.Normativa);
    d.SezioneComposta = true;
    checkdata::DefinisciAcciaioDaMateriale(
        m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, t.NumMateriale2), t.NumMateriale2,
        d.Acciaio);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    d.Cls = checkdata::DefCls_Movra(m.EditorMateriali.Cls(t.NumMateriale));
    d.Profilo = k.Profilo;
    d.TipoComposta = static_cast<uint8_t>(k.Tipo);
    d.Tubo = k.Tubo;
    d.LuceCm = c.Luce;
    d.q = std::min(dg.Sito.qX, dg.Sito.qY);
    if (!(d.q > 0))
        d.q = 1;
    // The outer concrete from the section type; the bars are the ones the
    // engineer stored in the column's composite input (the section type
    // holds none): without them the check counts none.
    const float cop = g.Get<float>(O::ValoriSezione + 8), nb = g.Get<float>(O::ValoriSezione + 12),
                fi = g.Get<float>(O::ValoriSezione + 16);
    const bool barre = std::isfinite(nb) && nb > 0 && std::isfinite(cop) && cop > 0 && std::isfinite(fi) && fi > 0;
    d.ValoriSezione = {t.D[1], t.D[2], barre ? cop : c.Cop, barre ? nb : 0.0f, barre ? fi : 0.0f};
    const auto& pc = pref.Slu.PilCompAccCls;
    d.TagSoloAcc = static_cast<bool>(pc.TagSoloAcc);
    d.NumMinBarre = pc.NumMinBarre, d.DiaMinBarre = pc.DiaMinBarre;
    d.NumMaxBarre = pc.NumMaxBarre, d.DiaMaxBarre = pc.DiaMaxBarre;
    d.FiT = pc.FiT;
    d.FlagViscosita = checkdata::FlagViscositaColonnaMista(dm.Normativa);

    // The column's sections over its clear height, from the head down.
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(m, sef), c.Aste, el);
    checkdata::TOpzioniSezioniColonna o;
    o.Richieste.Tipo = r.InviluppoBase;
    int conteggio = 2;
    checkdata::TVetSezVerAste sez;
    auto col = std::make_unique<checkdata::TColonna>(c);
    checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, *col, el, inv, calc, sez);
    if (sez.empty() || sez.front().empty())
        throw vantor::EMovra(chi + ": colonna senza sezioni di verifica");
    const int rigaPiede = static_cast<int>(sez.size()) - 1;
    const int sezPiede = static_cast<int>(sez.back().size()) - 1;
    const auto& testa = sez.front().front();
    const auto& piede = sez.back().back();

    // Capacity design: the moments the end nodes must resist.
    const checkdata::TNodoAmpl* nt = nullptr;
    const checkdata::TNodoAmpl* np = nullptr;
    if (nodi && pref.Varie.Gerarchia_Resistenze_Progetta && !dm.ValutazionePGA) {
        nt = nodi(c.PNt, c.Nt);
        np = nodi(c.PNp, c.Np);
    }
    auto in = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, testa, 1, piede, 1, nt, np, *in);

    // Each section entry's permanent part: the permanent loads' share of the
    // combination that gives its axial force (EN 1994-1-1 6.7.3.3(4): NG,Ed
    // of NEd), never beyond the force itself.
    const auto posTesta = checkdata::PosizioneSezioneVerifica(sez, el, 0, 0);
    const auto posPiede = checkdata::PosizioneSezioneVerifica(sez, el, rigaPiede, sezPiede);
    struct TVoce {
        const checkdata::TSezVerAste* s;
        const std::vector<double>* pos;
        bool massimo;
    };
    const TVoce voci[4] = {{&testa, &posTesta, false}, {&testa, &posTesta, true},
                           {&piede, &posPiede, false}, {&piede, &posPiede, true}};
    const int n = in->Get<int32_t>(O::NumSollecitazioni);
    for (int i = 0; i < 4 && i < n; ++i) {
        const auto& v = voci[i];
        const auto& blocco = v.massimo ? v.s->DiagSlu.Max : v.s->DiagSlu.Min;
        const int comb = blocco.Combinazioni[0][0];
        const int asta = el.IndSef.at(static_cast<std::size_t>(v.s->Elem - 1));
        double ng = SforzoPermanenteCombinazione(inv, calc, r.InviluppoBase, comb, asta, *v.pos,
                                                 o.Richieste.FattorePiano);
        const double nEd = blocco.Valori[0][3];
        // Same sense as the force and not larger than it.
        if (!(ng * nEd > 0))
            ng = 0;
        else if (std::fabs(ng) > std::fabs(nEd))
            ng = nEd;
        in->Set<float>(O::Sollecitazioni + O::DimSollecitazione * static_cast<std::size_t>(i) + O::SollecitazioneNG,
                         static_cast<float>(ng));
    }
    g = *in;
}

bool VerificaColonnaCompostaModello(checkdata::TColonna& c, TRisorseVerifica& r, const checkdata::TNodoStruDi& nodi)
{
    const std::string chi = "Colonna composta del filo " + std::to_string(c.Filo);
    if (!c.Mat_CA.SezComp)
        throw vantor::EMovra(chi + ": la colonna non ha sezione composta");
    // The seismic assessment has no composite-column capacity of its own:
    // the column is left unchecked, with the reason, and its record as it was.
    if (checkdata::DatiModelloVerifiche(r.Modello).ValutazionePGA)
        throw ENonVerificabile(chi + ": verifica delle colonne composte non prevista nella valutazione sismica");
    auto g = std::make_unique<quarnet::TGRUFO>();
    std::memcpy(g->data(), c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, quarnet::TGRUFO::Dimensione);
    // A column of one of the model's composite section types takes this
    // run's forces; an input prepared by the caller for another column is
    // checked as given.
    if (c.Tipologia >= 1 && c.Tipologia <= r.Modello.EditorTipologie.numTipologie() &&
        vantor2::FormaTipologia(r.Modello.EditorTipologie.Tipologia(c.Tipologia).Forma) ==
            vantor2::TFormaTipologia::Composta) {
        PreparaColonnaCompostaModello(c, r, nodi, *g);
        std::memcpy(c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
    }
    return VerificaColonnaCompostaInput(c, r, *g);
}

} // namespace checks
