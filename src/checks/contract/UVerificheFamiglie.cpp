#include "checks/contract/UVerificheFamiglie.h"

#include <exception>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteXlam.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/contract/UVerificheFamiglie_CA.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace checks {

using checkdata::EV_KO;
using checkdata::EV_None;
using checkdata::EV_OK;
using checkdata::EV_OKNOGRAF;

TFamigliaVerifica FamigliaDellaFase(TTipoFaseVerifica fase)
{
    using F = TTipoFaseVerifica;
    switch (fase) {
    case F::FaseVerCampateElev:
    case F::FaseVerCampateFond: return TFamigliaVerifica::Campate;
    case F::FaseVerColonne: return TFamigliaVerifica::Colonne;
    case F::FaseVerPareti: return TFamigliaVerifica::Pareti;
    case F::FaseVerPlatee: return TFamigliaVerifica::Platee;
    case F::FaseVerSolai: return TFamigliaVerifica::Solai;
    case F::FaseVerBalconi: return TFamigliaVerifica::Balconi;
    case F::FaseVerPlinti: return TFamigliaVerifica::Plinti;
    case F::FaseGerResPro:
    case F::FaseGerResVer:
    case F::FaseVerNodiStru:
    case F::FaseVerNodiEsitoGlob: return TFamigliaVerifica::NodiStru;
    case F::FaseTamponamenti: return TFamigliaVerifica::Tamponamenti;
    case F::FaseVolte: return TFamigliaVerifica::Volte;
    case F::FaseArchi: return TFamigliaVerifica::Archi;
    default: return TFamigliaVerifica::Nessuna;
    }
}

// ---------------------------------------------------------------------------
// Worker resources.

TRisorseVerifica::TRisorseVerifica(const nubrel::TInputMovra& modello, std::string fileCalcolo,
                                   uint8_t inviluppoBase, TTipoFaseVerifica fase)
    : Modello(modello), FileCalcolo(std::move(fileCalcolo)), InviluppoBase(inviluppoBase), Fase(fase)
{
}

TRisorseVerifica::~TRisorseVerifica() = default;

corlin::TDatiCalcoloSEF& TRisorseVerifica::Calcolo()
{
    if (!calcolo_) {
        auto c = std::make_unique<corlin::TDatiCalcoloSEF>();
        c->setNomeFileCalcolo(FileCalcolo);
        calcolo_ = std::move(c);
    }
    return *calcolo_;
}

corlin::TPreparaDatiInviluppo& TRisorseVerifica::Inviluppo()
{
    if (!inviluppo_) {
        corlin::TVetDatiInviluppo definizioni;
        Modello.DatiGenModello.getDatiInviluppi(definizioni);
        if (MoltiplicatoreSismico != 1.0)
            ScalaAzioniSismiche(definizioni, *Calcolo().GetPSefInput(), MoltiplicatoreSismico);
        auto inv = std::make_unique<corlin::TPreparaDatiInviluppo>();
        inv->inizializza(definizioni, &Calcolo());
        inviluppo_ = std::move(inv);
    }
    return *inviluppo_;
}

void ScalaAzioniSismicheDefinizione(corlin::TDatiInviluppo& d, const corlin::TSefInput& in, double fattore)
{
    for (std::size_t r = 1; r < d.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
        const int c = d.PosAzioni[r];
        if (c < 1 || c > in.NumAzioni())
            continue;
        const uint8_t tipo = in.Azioni[static_cast<std::size_t>(c)].Tipo;
        if (tipo < 4 || tipo > 8)
            continue;
        for (int g = 0; g < corlin::NumTipiElementoInviluppo; ++g)
            for (int j = 0; j < corlin::MaxCombinazioni; ++j)
                d.C(g, static_cast<int>(r), j) = static_cast<float>(d.C(g, static_cast<int>(r), j) * fattore);
    }
}

TRegistroVerificatori TRegistroVerificatori::Predefinito()
{
    // The member checkers of the families land here as they are built; a
    // family left out is counted "not checked" by the run.
    TRegistroVerificatori r;
    RegistraVerificatoriCA(r);
    RegistraVerificatoriFondazioni(r);
    RegistraVerificatoriAcciaioLegno(r);
    r.RegistraColonna(TTipoColonnaVerifica::CAMista, VerificaColonnaCompostaModello);
    r.RegistraColonna(TTipoColonnaVerifica::Isolatore, VerificaColonnaIsolatoreModello);
    r.RegistraParete(checkdata::MatCA, VerificatoreParetiCA);
    r.RegistraParete(checkdata::MatMuratura, VerificatoreParetiMuratura);
    r.RegistraParete(checkdata::MatLegno, VerificatoreParetiXlam);
    r.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
    RegistraVerificatoriSolai(r);
    RegistraVerificatoriNodi(r);
    RegistraVerificatoreTamponamenti(r);
    return r;
}

// ---------------------------------------------------------------------------
// Entries.

namespace {

constexpr const char* MotivoSenzaVerificatore = "verifica non ancora disponibile";

TEsitoElemento EsitoDaRecord(uint8_t esito)
{
    if (esito == EV_OK || esito == EV_OKNOGRAF)
        return TEsitoElemento::Superato;
    if (esito == EV_KO)
        return TEsitoElemento::Fallito;
    return TEsitoElemento::NonVerificato;
}

std::string TestoEccezione(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        const std::string s = x.what();
        return s.empty() ? std::string("Errore durante la verifica") : s;
    } catch (...) {
        return "Errore imprevisto durante la verifica";
    }
}

TRisultatoElemento SenzaVerificatore(uint8_t esito, const std::string& motivo)
{
    TRisultatoElemento out;
    out.Esito = EsitoDaRecord(esito);
    // An element that was never checked stays so: the run counts it.
    if (out.Esito == TEsitoElemento::NonVerificato)
        out.Motivo = motivo;
    return out;
}

// Runs the checker under guard: an exception fails the element with its
// text. A checker that reports satisfied without setting an outcome still
// leaves outcome 1; one that reports failed, outcome 3.
template <class R, class F>
TRisultatoElemento EseguiVerificatore(R& rec, uint8_t& esito, const F& f, TRisorseVerifica& r)
{
    TRisultatoElemento out;
    r.PrendiRinvio();
    r.Messaggi.clear();
    try {
        const bool ok = f(rec, r);
        if (ok && esito != EV_OK && esito != EV_OKNOGRAF)
            esito = EV_OK;
        if (!ok)
            esito = EV_KO;
        out.Esito = ok ? TEsitoElemento::Superato : TEsitoElemento::Fallito;
        out.InOrdine = r.PrendiRinvio();
        if (!ok)
            out.Dettagli = std::move(r.Messaggi);
        r.Messaggi.clear();
    } catch (const ENonRichiesta& x) {
        r.PrendiRinvio();
        esito = EV_None;
        out.Esito = TEsitoElemento::NonRichiesto;
        out.Motivo = x.what();
    } catch (const ENonVerificabile& x) {
        r.PrendiRinvio();
        esito = EV_None;
        out.Esito = TEsitoElemento::NonVerificato;
        out.Motivo = x.what();
    } catch (const vantor::EErroreSistema&) {
        // A file that cannot be written (a full disk) stops the run; it
        // says nothing of the element.
        r.PrendiRinvio();
        throw;
    } catch (...) {
        r.PrendiRinvio();
        esito = EV_KO;
        out.Esito = TEsitoElemento::Fallito;
        out.Messaggio = TestoEccezione(std::current_exception());
    }
    return out;
}


std::string NomeMateriale(uint8_t m)
{
    switch (m) {
    case checkdata::MatCA: return "cemento armato";
    case checkdata::MatAcciaio: return "acciaio";
    case checkdata::MatLegno: return "legno";
    case checkdata::MatMuratura: return "muratura";
    default: return "materiale " + std::to_string(m);
    }
}

} // namespace

TRisultatoElemento VerificaCampata(checkdata::TCampata& c, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    const bool fondazione = c.Forma == u'F';
    const TVerificatoreCampata* f = fondazione ? reg.CampataFondazione(c.Mater) : reg.Campata(c.Mater);
    if (!f)
        return SenzaVerificatore(c.EsitoVerifica, std::string(MotivoSenzaVerificatore) +
                                                      (fondazione ? " per le travi di fondazione in " : " per le travi in ") +
                                                      NomeMateriale(c.Mater));
    return EseguiVerificatore(c, c.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaColonna(checkdata::TColonna& c, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    // A masonry column: compression with the reduction for slenderness and
    // eccentricity (NTC 2018 4.5.6.2); an error leaves it failed.
    if (c.Mater == checkdata::MatMuratura) {
        const TVerificatoreColonna f = VerificaColonnaMuraturaModello;
        return EseguiVerificatore(c, c.EsitoVerifica, f, r);
    }
    TTipoColonnaVerifica t;
    switch (c.Mater) {
    case checkdata::MatCA: t = c.Mat_CA.SezComp ? TTipoColonnaVerifica::CAMista : TTipoColonnaVerifica::CA; break;
    case checkdata::MatAcciaio:
        t = c.Mat_ME.Isolatore ? TTipoColonnaVerifica::Isolatore : TTipoColonnaVerifica::Acciaio;
        break;
    case checkdata::MatLegno: t = TTipoColonnaVerifica::Legno; break;
    default:
        return SenzaVerificatore(c.EsitoVerifica, std::string(MotivoSenzaVerificatore) + " per le colonne in " +
                                                      NomeMateriale(c.Mater));
    }
    const TVerificatoreColonna* f = reg.Colonna(t);
    if (!f) {
        std::string tipo = NomeMateriale(c.Mater);
        if (t == TTipoColonnaVerifica::CAMista)
            tipo = "sezione mista acciaio-calcestruzzo";
        else if (t == TTipoColonnaVerifica::Isolatore)
            tipo = "isolatori sismici";
        return SenzaVerificatore(c.EsitoVerifica,
                                 std::string(MotivoSenzaVerificatore) + " per le colonne in " + tipo);
    }
    return EseguiVerificatore(c, c.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaParete(checkdata::TParete& p, TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    const TVerificatoreParete* f = reg.Parete(p.Mater);
    if (!f)
        return SenzaVerificatore(p.EsitoVerifica, std::string(MotivoSenzaVerificatore) + " per le pareti in " +
                                                      NomeMateriale(p.Mater));
    // A wall is checked from scratch.
    p.EsitoVerifica = EV_None;
    return EseguiVerificatore(p, p.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaNodoStrutturale(checkdata::TNodoStru& n, TRisorseVerifica& r,
                                           const TRegistroVerificatori& reg)
{
    const TVerificatoreNodo* f = reg.Nodo(r.Fase);
    if (!f)
        return SenzaVerificatore(n.EsitoVerifica, std::string(MotivoSenzaVerificatore) + " per i nodi strutturali");
    return EseguiVerificatore(n, n.EsitoVerifica, *f, r);
}

TRisultatoElemento VerificaRecord(TFamigliaVerifica fam, std::vector<uint8_t>& rec, std::size_t offEsito,
                                  TRisorseVerifica& r, const TRegistroVerificatori& reg)
{
    if (offEsito >= rec.size())
        throw vantor::ERangeError("esito oltre la fine del record di verifica");
    const TVerificatoreRecord* f = reg.Record(fam);
    if (!f) {
        const char* chi = fam == TFamigliaVerifica::Platee         ? " per le platee"
                          : fam == TFamigliaVerifica::Solai        ? " per i solai"
                          : fam == TFamigliaVerifica::Balconi      ? " per i balconi"
                          : fam == TFamigliaVerifica::Plinti       ? " per i plinti"
                          : fam == TFamigliaVerifica::Tamponamenti ? " per i tamponamenti"
                          : fam == TFamigliaVerifica::Volte        ? " per le volte"
                          : fam == TFamigliaVerifica::Archi        ? " per gli archi"
                                                                   : "";
        return SenzaVerificatore(rec[offEsito], std::string(MotivoSenzaVerificatore) + chi);
    }
    return EseguiVerificatore(rec, rec[offEsito], *f, r);
}

// ---------------------------------------------------------------------------
// Outcome messages.

namespace {

// Positions of the ultimate bending codes that a failed span shows, in
// their order, and of its warnings.
constexpr int CodiciFlessioneCampata[] = {3, 1, 8, 9, 10, 5, 6, 7, 44, 64};
constexpr int AvvisiFlessioneCampata[] = {16, 0, 14, 18, 17};
// The least and greatest steel of a designed column (11, 12) last: a column
// failed by them alone must still say why.
constexpr int CodiciFlessioneColonna[] = {3, 1, 5, 6, 7, 8, 9, 10, 44, 64, 2, 4, 67, 11, 12};

template <class TT>
void CodiciTaglio(const TT& t, TGiornaleVerifiche& g)
{
    for (std::size_t off : {TT::EsitoVerificaTaglio, TT::EsitoVerificaTorsione, TT::EsitoVerificaTagTors,
                            TT::EsitoVerificaTaglio_Sis})
        g.VisualizzaErroreCA(t.B(off), ColoreGiornaleErrore);
}

template <class TT>
void CodiciTaglioSld(const TT& t, TGiornaleVerifiche& g)
{
    for (std::size_t off : {TT::EsitoVerificaTaglio_sld, TT::EsitoVerificaTorsione_sld, TT::EsitoVerificaTagTors_sld,
                            TT::EsitoVerificaTaglio_sld_Sis})
        g.VisualizzaErroreCA(t.B(off), ColoreGiornaleErrore);
}

} // namespace

void VisualizzaErroriCampata(const checkdata::TCampata& c, TGiornaleVerifiche& g)
{
    if (c.Mater == checkdata::MatCA) {
        const auto pf = c.Mat_CA.PreFle(0);
        for (int k : CodiciFlessioneCampata)
            g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleErrore);
        const auto t = c.Mat_CA.Taglio(0);
        CodiciTaglio(t, g);
        CodiciTaglioSld(t, g);
        // A deflection beyond its limit: messages 13, 14, 15 by combination.
        for (int k = 0; k < 3; ++k) {
            const auto b = c.Mat_CA.SleB().Comb(k);
            if (b.Bool(checkdata::TCampataSLErfq::Defo_Eseguita))
                g.VisualizzaErroreCA(b.B(checkdata::TCampataSLErfq::Defo), ColoreGiornaleErrore);
        }
        VisualizzaErroriTerrenoCampata(c, g);
    }
    VisualizzaErroriAcciaioLegno(c.Mater, c.Mat_ME, c.Mat_LE, g);
    VisualizzaSegnalazioniCampata(c, false, g);
}

void VisualizzaSegnalazioniCampata(const checkdata::TCampata& c, bool verificata, TGiornaleVerifiche& g)
{
    if (verificata)
        g.VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
    if (c.Mater != checkdata::MatCA || !c.EsistonoSegnalazioniCampata())
        return;
    const auto pf = c.Mat_CA.PreFle(0);
    for (int k : AvvisiFlessioneCampata)
        g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleAvviso);
    const auto t = c.Mat_CA.Taglio(0);
    g.VisualizzaErroreCA(t.B(checkdata::TCampataTaglioSLU::WarnVerificaTaglio), ColoreGiornaleAvviso);
    g.VisualizzaErroreCA(t.B(checkdata::TCampataTaglioSLU::WarnVerificaTaglio_sld), ColoreGiornaleAvviso);
}

void VisualizzaErroriColonna(const checkdata::TColonna& c, TGiornaleVerifiche& g)
{
    if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp) {
        const auto pf = c.Mat_CA.PreFle(0);
        for (int k : CodiciFlessioneColonna)
            g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleErrore);
        const auto t = c.Mat_CA.Taglio(0);
        CodiciTaglio(t, g);
        CodiciTaglioSld(t, g);
        // The foot's confinement and its curvature ductility, when they ran
        // and failed.
        using T = checkdata::TColonnaTaglioSLU;
        using P = checkdata::TColonnaPreFleSLU;
        auto codice = [&](int cod, const char* testo) {
            if (cod > 0)
                g.VisualizzaErroreCA(cod, ColoreGiornaleErrore);
            else
                g.VisualizzaErrore(testo, ColoreGiornaleErrore);
        };
        if (t.Bool(T::VerDuttilita) && !t.Bool(T::VerDuttilita + 48))
            codice(t.Get<int32_t>(T::VerDuttilita + 52),
                   "Verifica del confinamento della zona critica non soddisfatta");
        if (pf.Bool(P::VerDuttilita + 48) && !pf.Bool(P::VerDuttilita + 56))
            codice(pf.B(P::VerDuttilita + 57), "Verifica di duttilità non superata");
    }
    VisualizzaErroriAcciaioLegno(c.Mater, c.Mat_ME.Blocchi, c.Mat_LE, g);
    VisualizzaSegnalazioniColonna(c, false, g);
}

void VisualizzaSegnalazioniColonna(const checkdata::TColonna& c, bool verificata, TGiornaleVerifiche& g)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp || !c.EsistonoSegnalazioniColonna())
        return;
    if (verificata)
        g.VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
    const auto pf = c.Mat_CA.PreFle(0);
    for (int k : {0, 14, 16, 17})
        g.VisualizzaErroreCA(pf.CodiceSlu(k), ColoreGiornaleAvviso);
    const auto t = c.Mat_CA.Taglio(0);
    g.VisualizzaErroreCA(t.B(checkdata::TColonnaTaglioSLU::WarnVerificaTaglio), ColoreGiornaleAvviso);
    g.VisualizzaErroreCA(t.B(checkdata::TColonnaTaglioSLU::WarnVerificaTaglio_sld), ColoreGiornaleAvviso);
}

} // namespace checks
