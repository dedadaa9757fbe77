// The node checkers of the check run: each node's beams and columns are
// read from the span and column records that the member checks left (their
// resisting moments at the joint ends and the column stirrups), the column
// axial force from the seismic combinations, and the joint rules' results
// go into the node record.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <vector>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/sections/UTipologiaComposta.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "checkdata/records/UPassiNodiAcciaio.h"
#include "checks/joints/UVerificaNodi.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/quarnet/Tervo_class.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

namespace fs = std::filesystem;

std::string NumeroNodi(double v)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", v);
    return s;
}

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
    // The bars the span check left at its start and end sections, as the
    // beam line lays them (their layers shorten the lever arm); none when
    // the record keeps no bars.
    std::optional<TFerriFacceSezione> FerriInizio, FerriFine;
};
// What a node reads of one column: its end resisting moments (foot then
// head, each max and min about x then about y) and its stirrups.
struct TColonnaPerNodi {
    uint8_t Mater = 0;
    uint8_t Esito = 0;
    float Cop = 0;
    std::array<float, 8> MR{};
    // The least of them over each end's axial force, which the hierarchy
    // sums; none when the check left none for the record as it stands.
    std::optional<std::array<float, 8>> MRMinimi;
    bool StaffeEseguite = false;
    int Dia = 0, NumBlocchi = 0, BracciX = 0, BracciY = 0;
    int DiamBarre = 0; // largest longitudinal bar (mm)
    // Rectangles: the bars of each face normal to the section's x (which
    // hold the ends of the legs parallel to x) and of each face normal to
    // y, at the foot, the middle and the head; 0 for other shapes.
    std::array<int, 3> BarreFacciaX{}, BarreFacciaY{};
    // The bars the column check left at the foot, the middle and the head
    // (its record's blocks), which the joint reads face by face.
    std::array<TArmInSezTrasv, 3> Barre{};
    // The bars' design failed the ultimate bending or needs more than the
    // greatest steel.
    bool FlessioneFallita = false;
    float PassoPrimo = 0, PassoUltimo = 0;
    // A composite column keeps no end resisting moments in its record: its
    // check input (section, materials, end forces) and its section type,
    // from which the node works them out.
    std::shared_ptr<const quarnet::TGRUFO> Composta;
    int32_t Tipologia = 0;
};

// The span and column records of the run, read once (under a lock: the
// record files are shared) and read again when their files change.
struct TArchivioNodi {
    std::string Chiave;
    std::vector<TCampataPerNodi> Campate;
    std::vector<TColonnaPerNodi> Colonne;
    std::map<int, int> CampataDiAsta, ColonnaDiAsta; // global member -> record
};

// By content, never by time: a record rewritten in place within the same
// tick of the clock is read again.
std::string ChiaveFileNodi(const fs::path& p) { return checkdata::ChiaveContenutoRecord(p); }

std::string ChiaveArchivioNodi()
{
    return ChiaveFileNodi(checkdata::NomeFileLavoro(".Campate")) + "#" +
           ChiaveFileNodi(checkdata::NomeFileLavoro(".Colonne")) + "#" +
           ChiaveFileNodi(checkdata::NomeFileLavoro(SuffissoMomentiMinimiPilastri));
}

struct TStatoArchivioNodi {
    std::mutex M;
    std::shared_ptr<const TArchivioNodi> Corrente;
};
TStatoArchivioNodi& StatoArchivioNodi()
{
    static TStatoArchivioNodi s;
    return s;
}

// What the nodes read of one span record, and the global members it holds.
void VoceCampataNodi(const checkdata::TCampata& c, TCampataPerNodi& e, std::vector<int>& aste)
{
    e.Piano = c.Piano, e.Ni = c.Ni, e.Nf = c.Nf, e.PNi = c.PNi, e.PNf = c.PNf;
    e.Mater = c.Mater, e.Esito = c.EsitoVerifica, e.Cop = c.Cop;
    if (c.Mater == checkdata::MatCA) {
        const auto v = c.Mat_CA.V();
        for (std::size_t i = 0; i < 4; ++i)
            e.MR[i] = v.Get<float>(checkdata::TCampata_Mat_CA::MomResEstrmiTrave + 4 * i);
        const auto pf = c.Mat_CA.PreFle(0);
        const auto s = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx);
        // Bars the user gave; those the span check designed are not.
        if (s.NumFerriA1 > 0 && s.DiamA1 > 0 && s.NumFerriA2 > 0 && s.DiamA2 > 0 &&
            !FerriFacceProgettate(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx))
            e.DiamDato = std::max<int>(s.DiamA1, s.DiamA2);
        const auto tab = LeggiFerriFacceCampata(c);
        if (!tab.empty() && !tab.front().empty() && !tab.back().empty()) {
            e.FerriInizio = tab.front().front();
            e.FerriFine = tab.back().back();
        }
    }
    const int na = c.Aste.Conta();
    if (na >= 1) {
        e.PrimaAsta = c.Aste.Id[1].Glob;
        e.UltimaAsta = c.Aste.Id[static_cast<std::size_t>(na)].Glob;
    }
    aste.clear();
    for (int i = 1; i <= na; ++i)
        aste.push_back(c.Aste.Id[static_cast<std::size_t>(i)].Glob);
}

// What the nodes read of one column record, and the global members it holds.
void VoceColonnaNodi(const checkdata::TColonna& c, TColonnaPerNodi& e, std::vector<int>& aste)
{
    e.Mater = c.Mater, e.Esito = c.EsitoVerifica, e.Cop = c.Cop;
    if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp) {
        const auto pf = c.Mat_CA.PreFle(0);
        for (std::size_t i = 0; i < 8; ++i)
            e.MR[i] = pf.Get<float>(checkdata::TColonnaPreFleSLU::MomResEstr + 4 * i);
        if (c.Aste.Conta() >= 1)
            if (const auto m = MomentiMinimiPilastro(c.Aste.Id[1].Glob, pf))
                e.MRMinimi = std::array<float, 8>{m->PiedeMaxX, m->PiedeMinX, m->PiedeMaxY, m->PiedeMinY,
                                                  m->TestaMaxX, m->TestaMinX, m->TestaMaxY, m->TestaMinY};
        e.FlessioneFallita =
            pf.CodiceSlu(SlotPilastro::Ultimo) != 0 || pf.CodiceSlu(SlotPilastro::AreaMassima) != 0;
        const auto t = c.Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
        e.StaffeEseguite = t.Bool(checkdata::TColonnaTaglioSLU::Eseguita);
        e.Dia = st.Dia;
        e.NumBlocchi = std::clamp<int>(st.NumBlocchi, 1, 3);
        e.BracciX = st.NumBracci, e.BracciY = st.NumBracciY;
        e.PassoPrimo = st.Passo(1);
        e.PassoUltimo = st.Passo(e.NumBlocchi);
        e.Tipologia = c.Tipologia;
        for (std::size_t j = 0; j < 3; ++j) {
            const auto f = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * j);
            e.DiamBarre = std::max({e.DiamBarre, int(f.DiamA1), int(f.DiamCont), int(f.DiamLaterali)});
            // Corner bars and the intermediate ones of the faces
            // parallel to y (groups C, D), of those parallel to x
            // (groups A, B).
            if (FormaSezione(c.Forma) == TFormaSezione::Rettangolare && f.NumFerriA1 >= 4 && f.NumFerriContInf >= 0 &&
                f.NumFerriCD >= 0) {
                e.BarreFacciaX[j] = 2 + f.NumFerriCD / 2;
                e.BarreFacciaY[j] = 2 + std::min(f.NumFerriContInf, f.NumFerriContSup);
            }
            e.Barre[j] = f;
        }
    } else if (c.Mater == checkdata::MatCA) {
        auto g = std::make_shared<quarnet::TGRUFO>();
        std::memcpy(g->data(), c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, quarnet::TGRUFO::Dimensione);
        e.Composta = std::move(g);
        e.Tipologia = c.Tipologia;
    }
    aste.clear();
    for (int i = 1; i <= c.Aste.Conta(); ++i)
        aste.push_back(c.Aste.Id[static_cast<std::size_t>(i)].Glob);
}

// The members' records in record order: a member two records name is the
// first one's.
void IndiciArchivioNodi(TArchivioNodi& a, const std::vector<std::vector<int>>& asteCampate,
                        const std::vector<std::vector<int>>& asteColonne)
{
    for (std::size_t k = 0; k < asteCampate.size(); ++k)
        for (int g : asteCampate[k])
            a.CampataDiAsta.emplace(g, static_cast<int>(k));
    for (std::size_t k = 0; k < asteColonne.size(); ++k)
        for (int g : asteColonne[k])
            a.ColonnaDiAsta.emplace(g, static_cast<int>(k));
}

// The records read one after the other on the calling thread. A record
// never written reads as a cleared one, as everywhere else, never as the
// record before it.
std::shared_ptr<TArchivioNodi> LeggiArchivioNodi(const std::string& chiave)
{
    auto a = std::make_shared<TArchivioNodi>();
    a->Chiave = chiave;
    std::vector<std::vector<int>> asteCampate, asteColonne;
    {
        checkdata::TAperturaAutomatica aperto(checkdata::FileCampate());
        const int64_t n = checkdata::TCampata::FileSize();
        auto c = std::make_unique<checkdata::TCampata>();
        a->Campate.resize(static_cast<std::size_t>(n));
        asteCampate.resize(static_cast<std::size_t>(n));
        for (int64_t k = 0; k < n; ++k) {
            if (checkdata::FileCampate().PosizioneLettura(k) == 0)
                c->Clear();
            else
                c->FileRead(k);
            VoceCampataNodi(*c, a->Campate[static_cast<std::size_t>(k)], asteCampate[static_cast<std::size_t>(k)]);
        }
    }
    {
        checkdata::TAperturaAutomatica aperto(checkdata::FileColonne());
        const int64_t n = checkdata::TColonna::FileSize();
        auto c = std::make_unique<checkdata::TColonna>();
        a->Colonne.resize(static_cast<std::size_t>(n));
        asteColonne.resize(static_cast<std::size_t>(n));
        for (int64_t k = 0; k < n; ++k) {
            if (checkdata::FileColonne().PosizioneLettura(k) == 0)
                RicostruisciRecord(*c);
            else
                c->FileRead(k);
            VoceColonnaNodi(*c, a->Colonne[static_cast<std::size_t>(k)], asteColonne[static_cast<std::size_t>(k)]);
        }
    }
    IndiciArchivioNodi(*a, asteCampate, asteColonne);
    return a;
}

// The same records read on the workers: the places taken here from the
// slot table, the bytes by each worker from a stream of its own into a
// record of its own. False, nothing kept, when a record cannot be read.
template <class R, class E, class FLeggi, class FVoce>
bool LeggiFamigliaNodi(checkdata::TFileRisultati& file, const TSpargiLettureNodi& spargi, int lavoratori,
                       std::vector<E>& voci, std::vector<std::vector<int>>& aste, FLeggi leggi, FVoce voce)
{
    checkdata::TAperturaAutomatica aperto(file);
    // Whatever the family's own stream holds is handed to the system first.
    file.Svuota();
    const int64_t n = file.Conteggio();
    std::vector<int64_t> posizioni(static_cast<std::size_t>(n));
    for (int64_t k = 0; k < n; ++k)
        posizioni[static_cast<std::size_t>(k)] = file.PosizioneLettura(k);
    const fs::path percorso = file.Flusso().Percorso();
    voci.assign(static_cast<std::size_t>(n), E{});
    aste.assign(static_cast<std::size_t>(n), {});
    const std::size_t nl = static_cast<std::size_t>(std::max(lavoratori, 1));
    std::vector<std::unique_ptr<vantor::TFlussoFile>> flussi(nl);
    std::vector<std::unique_ptr<R>> record(nl);
    std::atomic<bool> fallita{false};
    spargi(static_cast<std::size_t>(n), [&](std::size_t j, int w) {
        if (fallita.load() || w < 0 || static_cast<std::size_t>(w) >= nl) {
            fallita = true;
            return;
        }
        try {
            auto& r = record[static_cast<std::size_t>(w)];
            if (!r)
                r = std::make_unique<R>();
            if (posizioni[j] == 0) {
                checkdata::RicostruisciRecord(*r);
            } else {
                auto& f = flussi[static_cast<std::size_t>(w)];
                if (!f)
                    f = std::make_unique<vantor::TFlussoFile>(percorso, vantor::TFlussoFile::Modo::Leggi);
                f->Posiziona(posizioni[j]);
                leggi(*r, *f);
            }
            voce(*r, voci[j], aste[j]);
        } catch (...) {
            fallita = true;
        }
    });
    return !fallita.load();
}

// The records as the nodes read them: those kept while the files stay as
// they are, else read here. The key is worked out before the lock, so that
// the workers do not take turns to hash the files' slot tables.
std::shared_ptr<const TArchivioNodi> ArchivioNodi()
{
    auto& s = StatoArchivioNodi();
    const std::string chiave = ChiaveArchivioNodi();
    std::lock_guard<std::mutex> lk(s.M);
    if (s.Corrente && s.Corrente->Chiave == chiave)
        return s.Corrente;
    s.Corrente = LeggiArchivioNodi(chiave);
    return s.Corrente;
}

// The end resisting moments of a composite column at the end over the node
// (`testa`: its head), in the slots of a concrete column's (foot then head,
// each max and min about x then about y), from the axial forces its check
// input holds for that end: the section forces of the check, not the
// capacity-design moments.
std::array<float, 8> MomentiColonnaCompostaNodi(const TColonnaPerNodi& c, int glob, bool testa,
                                                const nubrel::TInputMovra& m)
{
    std::array<float, 8> mr{};
    try {
        auto g = std::make_unique<quarnet::TGRUFO>(*c.Composta);
        CompletaCalcestruzzoColonnaMista(*g, c.Tipologia, m);
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(*g, s, az);
        std::vector<double> n;
        for (const auto& e : checkdata::SollecitazioniColonnaMista(*g))
            if (e.Attiva && e.Tipo == 0 && e.Estremo == (testa ? 1 : 0))
                n.push_back(-double(e.Forze[0])); // stored with compression negative
        const auto mo = MomentiResistentiCompostaNodo(s, n);
        const std::size_t o = testa ? 4 : 0;
        mr[o] = static_cast<float>(mo.Mx);
        mr[o + 1] = static_cast<float>(-mo.Mx);
        mr[o + 2] = static_cast<float>(mo.My);
        mr[o + 3] = static_cast<float>(-mo.My);
    } catch (const vantor::EMovra& e) {
        throw vantor::EMovra("Momenti resistenti della colonna composta " + std::to_string(glob) +
                             " non disponibili: " + e.what());
    }
    return mr;
}

int DiamPrefNodi(uint8_t v, int fallback) { return v >= 6 && v <= 40 ? v : fallback; }

const checkdata::TPreferenzeVerifichePiano& PrefPianoNodi(int piano)
{
    const auto& p = checkdata::PreferenzeVerifiche();
    if (piano < 0 || piano >= static_cast<int>(std::size(p.Piano)))
        vantor::LanciaRangeError(piano, 0, static_cast<long long>(std::size(p.Piano)) - 1);
    return p.Piano[piano];
}

// The section as the span check lays a face's bars on it: the web's width
// and the depth, and on a tee or an L the flange's face and thickness (a
// face's bars partly in the flange have fewer layers in the web). Other
// shapes: the beam's own width and depth at the node.
TDatiCampataCA StratiTraveNodo(const nubrel::TInputMovra& m, int glob, const TTraveNodoNuovo& t, float copriferro)
{
    TDatiCampataCA g;
    g.B = static_cast<float>(t.Larghezza), g.H = static_cast<float>(t.Altezza), g.Copriferro = copriferro;
    const int id = m.GestioneAste.getAstaGlob(glob).Sezione;
    if (id < 1 || id > m.EditorTipologie.numTipologie())
        return g;
    const auto& sez = m.EditorTipologie.Tipologia(id);
    const auto forma = vantor2::FormaTipologia(sez.Forma);
    if (forma == vantor2::TFormaTipologia::Rettangolare) {
        g.B = sez.D[1], g.H = sez.D[2];
    } else if (forma == vantor2::TFormaTipologia::aT || forma == vantor2::TFormaTipologia::aL) {
        const auto a = AnimaAlaTipologiaCA(sez.D[1], sez.D[2], sez.D[3], sez.D[4], forma == vantor2::TFormaTipologia::aT);
        if (a.Valida) {
            g.B = a.Bw, g.H = a.H;
            // Only whether a flange stands out counts here, not its width.
            g.BAla = a.BTot, g.HAla = a.Spessore, g.AlaInferiore = !a.Tee, g.AlaUnilatera = !a.Tee;
        }
    }
    return g;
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
    // A copy of the packed record's field: find takes a reference.
    const auto it = a.CampataDiAsta.find(int{q.NumAstaGlob});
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
    // A face the beam line lays in layers: its bars' centroid lies that
    // much further in than the first layer, as the span check took it.
    if (const auto& f = inizio ? c->FerriInizio : c->FerriFine; f && f->Copriferro > 0) {
        const TDatiCampataCA g = StratiTraveNodo(m, q.NumAstaGlob, t, f->Copriferro);
        const double oltreInf = DistanzaBarreFacciaCampataCA(g, f->NumInf, f->DiamInf, true) - f->Copriferro;
        const double oltreSup = DistanzaBarreFacciaCampataCA(g, f->NumSup, f->DiamSup, false) - f->Copriferro;
        if (oltreInf > 0)
            t.dInf = t.Altezza - t.Copriferro - oltreInf;
        if (oltreSup > 0)
            t.dSup = t.Altezza - t.Copriferro - oltreSup;
    }
    if (fydTrave) {
        const auto asta = m.GestioneAste.getAstaGlob(q.NumAstaGlob);
        *fydTrave = MaterialiSezioneCA(m, asta.Sezione, c->Piano, false).Slu.fyd;
    }
    return t;
}

// A column's axial force at the node over the seismic combinations of the
// ultimate envelope `tipo` (compression positive): least and greatest, and
// when asked the numbers of their combinations in the ultimate table.
void AssialeAstaNodo(int glob, const checkdata::TNodoStru& n, TRisorseVerifica& r, int tipo,
                     double& nMinCompr, double& nMaxCompr, int* combMin = nullptr, int* combMax = nullptr)
{
    nMinCompr = nMaxCompr = 0;
    const auto& sef = *r.Calcolo().GetPSefInput();
    int elem = 0, staz = 0;
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (a.AstaModello != glob)
            continue;
        if (a.NodoI == n.IndSef || a.NodoJ == n.IndSef) {
            elem = e;
            staz = a.NodoI == n.IndSef ? 0 : std::min<int>(a.Suddivisioni, 19);
            break;
        }
    }
    if (elem == 0)
        throw vantor::EMovra("Pilastro " + std::to_string(glob) + " del nodo assente dal modello di calcolo");
    auto& inv = r.Inviluppo();
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSismiche(corlin::TV_SLV, tipo, def);
    // Without a seismic combination the whole ultimate envelope stands in.
    const auto d = def.NumComb > 0 ? inv.GetDiagAstaUtente(elem, corlin::TV_SLV, def, tipo, nullptr, 1.0)
                                   : inv.GetDiagAsta(elem, corlin::TV_SLV, tipo, nullptr, 1.0);
    // The solver's axial force is positive in tension.
    const double a = -d.Min.Valori[static_cast<std::size_t>(staz)][3];
    const double b = -d.Max.Valori[static_cast<std::size_t>(staz)][3];
    nMinCompr = std::min(a, b);
    nMaxCompr = std::max(a, b);
    // The envelope numbers the combinations of its own list: the seismic
    // ones are counted back to the ultimate table.
    auto numero = [&](int k) {
        if (def.NumComb <= 0 || k <= 0)
            return k;
        for (int j = 1, visti = 0; j <= inv.getDatiInviluppi(corlin::TV_SLV); ++j)
            if (inv.CombSismica(corlin::TV_SLV, j) && ++visti == k)
                return j;
        return 0;
    };
    const int ca = numero(d.Min.Combinazioni[static_cast<std::size_t>(staz)][0]);
    const int cb = numero(d.Max.Combinazioni[static_cast<std::size_t>(staz)][0]);
    if (combMin)
        *combMin = a <= b ? ca : cb;
    if (combMax)
        *combMax = a <= b ? cb : ca;
}

// The column above's axial force (the joint rules read it) and the
// combinations of its least and greatest value.
void AssialeColonnaNodo(const checkdata::TNodoStru& n, TRisorseVerifica& r, double& nMinCompr, double& nMaxCompr,
                        int* combMin = nullptr, int* combMax = nullptr)
{
    nMinCompr = nMaxCompr = 0;
    if (n.NumPilSup <= 0)
        return;
    AssialeAstaNodo(n.NumPilSup, n, r, corlin::IE_StrutturaCA, nMinCompr, nMaxCompr, combMin, combMax);
}

struct TDatiNodoModello {
    TNodoNuovoIn In;
    int BracciPilX = 0, BracciPilY = 0; // the column's legs parallel to X and Y
    std::array<double, 4> FydTravi{}; // per quadrant, 0 when no beam
    double fctm = 0;
    // The column's concrete as the existing joints' principal stresses
    // take it: fck over γc of the brittle mechanisms (daN/cm²).
    double fcFragile = 0;
    double Ec = 0; // the column's concrete modulus (daN/cm²)
    // The seismic combinations of the least and greatest axial force (the
    // ties' and the strut's), 0 when unknown.
    int CombNMin = 0, CombNMax = 0;
    bool StaffeTrovate = false;
    int DiamPil = 0;
    double PassoPil = 0;
};

// `assiale`: the column's axial force over the seismic envelope (the
// existing joints read it combination by combination instead).
TDatiNodoModello DatiNodoModello(const checkdata::TNodoStru& n, TRisorseVerifica& r, const TArchivioNodi& a,
                                 bool assiale = true)
{
    const auto& m = r.Modello;
    const auto& cod = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    TDatiNodoModello d;
    auto& in = d.In;
    in.Norma = cod.Normativa;
    in.Classe = cod.ClasseDuttilita;
    in.Lx = n.xy_width;
    in.Ly = n.xy_height;
    in.Confinato = n.Confinato;
    const int pilastro = n.NumPilInf > 0 ? n.NumPilInf : n.NumPilSup;
    const auto astaPil = m.GestioneAste.getAstaGlob(pilastro);
    const auto mat = MaterialiSezioneCA(m, astaPil.Sezione, n.Piano, true);
    in.fck = mat.fck;
    // The joint's strut and ties are brittle mechanisms.
    in.fcd = mat.fcdFragile;
    in.fywd = mat.fywdFragile;
    d.fcFragile = ResistenzaMeccanismoFragile(mat.fck, mat.Cls.GammaMc > 0 ? mat.Cls.GammaMc : GammaCFragile,
                                              GammaCFragile);
    d.fctm = 0.3 * std::pow(mat.fck / 10.0, 2.0 / 3.0) * 10.0;
    // fctd = fctk,0.05/γc, fctk,0.05 = 0.7 fctm (EN 1992-1-1 3.1.6(2), Tab. 3.1).
    in.fctd = 0.7 * (mat.Cls.fctm > 0 ? mat.Cls.fctm : d.fctm) / (mat.gammaCFragile > 0 ? mat.gammaCFragile : 1.5);
    // Without a modulus in the material: EN 1992-1-1 Ecm = 22000 (fcm/10)^0.3 MPa.
    d.Ec = mat.Ec > 0 ? mat.Ec : 10 * 22000 * std::pow((mat.fck / 10 + 8) / 10, 0.3);
    if (assiale)
        AssialeColonnaNodo(n, r, in.NMinCompr, in.NMaxCompr, &d.CombNMin, &d.CombNMax);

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
            d.BracciPilX = in.BracciX, d.BracciPilY = in.BracciY;
            // The joint's legs may be more than the column's, each ending
            // at a bar of the faces it joins: the column's section at the
            // node (the head of the one below, the foot of the one above).
            const std::size_t j = sotto ? 2 : 0;
            in.BracciMaxX = std::max(in.BracciX, c.BarreFacciaX[j]);
            in.BracciMaxY = std::max(in.BracciY, c.BarreFacciaY[j]);
        }
    };
    staffe(n.NumPilInf, true);
    staffe(n.NumPilSup, false);
    const auto& pp = PrefPianoNodi(n.Piano);
    const int fiMin = DiamPrefNodi(pp.b[prefs::piano::Pil_CA_Sta_Fi_Min], 8);
    // The column bars that cross the joint: the head of the column below,
    // else the foot of the one above, laid on its section as its check laid
    // them (inside its ties, the storey's least without them). A composite
    // column, or a section the check does not lay, leaves them unread.
    for (const auto& [glob, j] : {std::pair{n.NumPilInf, std::size_t{2}}, std::pair{n.NumPilSup, std::size_t{0}}}) {
        const auto it = glob > 0 ? a.ColonnaDiAsta.find(glob) : a.ColonnaDiAsta.end();
        if (it == a.ColonnaDiAsta.end())
            continue;
        const auto& c = a.Colonne[static_cast<std::size_t>(it->second)];
        if (c.Mater != checkdata::MatCA)
            continue;
        if (!c.Composta && c.Tipologia >= 1 && c.Tipologia <= m.EditorTipologie.numTipologie()) {
            const auto b = BarreIntermedieColonnaNodo(m.EditorTipologie.Tipologia(c.Tipologia), c.Barre[j],
                                                      c.Cop > 0 ? c.Cop : 3.0f, c.Dia >= 6 && c.Dia <= 40 ? c.Dia : fiMin);
            in.AsvX = b.AsvX;
            in.AsvY = b.AsvY;
            in.BarreLatoMin = b.MinimoLato();
        }
        break;
    }
    // νd of the column above on its own concrete; a roof joint's panel
    // (its νd is 0) is the column below's.
    for (const int glob : {n.NumPilSup, n.NumPilInf}) {
        if (glob <= 0 || glob > m.GestioneAste.getNumElemsGlob())
            continue;
        const int t = m.GestioneAste.getAstaGlob(glob).Sezione;
        if (t >= 1 && t <= m.EditorTipologie.numTipologie())
            in.Ac = AreaColonnaNodo(m.EditorTipologie.Tipologia(t));
        break;
    }
    in.DiamIniziale = std::max(d.DiamPil, fiMin);
    in.DiamMax = std::max(in.DiamIniziale, DiamPrefNodi(pp.b[prefs::piano::Pil_CA_Sta_Fi_Max], 12));
    in.PassoIniziale = PassoInizialeStaffeNodo(in.Norma, in.Confinato, d.PassoPil);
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
// material stays unchecked; the code asks no joint check at the foot of a
// column with none below, where it stands on its foundation.
void RichiediNodoCA(const checkdata::TNodoStru& n)
{
    if (n.Mater() == checkdata::MatCA)
        return;
    if (n.NumPilInf <= 0)
        throw ENonRichiesta("verifica non prevista per i nodi senza pilastro inferiore");
    throw ENonVerificabile("verifica non ancora disponibile per i nodi non in cemento armato");
}

// An assessment that leaves its concrete members out asks nothing of their
// joints, in every phase over the joint's record (a design asks as usual).
void RichiediNodoValutato(const TRisorseVerifica& r)
{
    if (CAEsclusoDallaValutazione(r))
        throw ENonRichiesta("Nodi in cemento armato esclusi dalle preferenze della valutazione sismica "
                            "(membrature in cemento armato non verificate)");
}

// The name of a limit state in the joints' messages.
std::string StatoLimiteNodi(uint8_t tipo)
{
    switch (tipo) {
    case corlin::TV_SLV: return "SLV";
    case corlin::TV_SLC: return "SLC";
    case corlin::TV_SLD: return "SLD";
    case corlin::TV_SLO: return "SLO";
    default: return std::to_string(tipo);
    }
}

// Base kind 5 is the allowable-stress method's, which has no joint check.
// A design checks its joints at the ultimate state alone; an assessment at
// each state it asks (SLV, SLC, SLD), by the rules of existing frames, and
// its hierarchy phases ask nothing at any state: the state is no reason to
// refuse them.
void RichiediStatiLimiteNodi(const TRisorseVerifica& r)
{
    if (r.InviluppoBase == corlin::TV_TA)
        throw vantor::EMovra("Verifica dei nodi alle tensioni ammissibili non disponibile");
    if (r.InviluppoBase != corlin::TV_SLV && !checkdata::ValutazionePGAModello(r.Modello))
        throw vantor::EMovra("Verifica dei nodi di progetto non disponibile allo stato limite " +
                             StatoLimiteNodi(r.InviluppoBase));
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
    // The least compression of the seismic combinations governs the bond,
    // over the column's own concrete as the joint's other checks take it.
    const auto l = LimiteDiametroBarreNodo(in.Classe, -in.NMinCompr, AreaNuNodo(in), in.fcd, d.fctm, fyd, hc * 10.0,
                                           dir.NumTravi() == 2, rapporti, diam);
    limite = l.Limite;
    presente = diam;
    esito = l.Verificata;
}

// The solver element of model member `asta` that ends at solver node
// `nodo`, and the diagram station of that end; 0 when there is none.
int ElementoSefNodoEs(const corlin::TSefInput& sef, int asta, int nodo, int& staz)
{
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (a.AstaModello != asta || (a.NodoI != nodo && a.NodoJ != nodo))
            continue;
        staz = a.NodoI == nodo ? 0 : std::min<int>(a.Suddivisioni, 19);
        return e;
    }
    return 0;
}

// The length of model member `asta` in the solver model: the sum of its
// elements' (0 when it has none).
double LunghezzaAstaSef(const corlin::TSefInput& sef, int asta)
{
    double l = 0;
    if (asta <= 0)
        return l;
    const auto nodi = static_cast<int>(sef.Nodi.size());
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (a.AstaModello != asta || a.NodoI < 1 || a.NodoI >= nodi || a.NodoJ < 1 || a.NodoJ >= nodi)
            continue;
        const auto& i = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& j = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
        l += std::hypot(j.X - i.X, j.Y - i.Y, j.Z - i.Z);
    }
    return l;
}

// The shear of the column above that opposes the joint shear of a new
// joint along the node's directions X (its plan angle `roll`) and Y
// (NTC 2018 (7.4.6), (7.4.7): VC from the analysis in the seismic design
// situation), with the storey heights that bound it. Per seismic
// combination of SLV the gravity part S of the shear along the direction
// and its seismic terms, one per seismic load condition (the sways along X
// and Y and the accidental torsions, each of which may act in either
// sense: NTC 2018 §7.3.5, §7.2.6): the least the senses give
// (TaglioColonnaCombinazioneNodoNuovo, below zero where the gravity part
// outweighs the seismic one), then the least over the combinations, each
// of which the joint must withstand. None without a column above or
// without seismic combinations.
void TaglioColonnaNodoNuovo(const checkdata::TNodoStru& n, TRisorseVerifica& r, TNodoNuovoIn& in)
{
    in.VcX = in.VcY = 0;
    in.AltezzaColonne = 0;
    if (n.NumPilSup <= 0)
        return;
    const auto& sef = *r.Calcolo().GetPSefInput();
    int staz = 0;
    const int el = ElementoSefNodoEs(sef, n.NumPilSup, n.IndSef, staz);
    if (el == 0)
        throw vantor::EMovra("Pilastro superiore del nodo assente dal modello di calcolo");
    // The storey heights of the columns above and below, node to node: the
    // column shear the yielded beams can put into them.
    const double sopra = LunghezzaAstaSef(sef, n.NumPilSup), sotto = LunghezzaAstaSef(sef, n.NumPilInf);
    if (!(sopra > 0))
        throw vantor::EMovra("Altezza del pilastro superiore del nodo non disponibile: verifica del nodo non eseguita");
    in.AltezzaColonne = sotto > 0 ? (sopra + sotto) / 2 : sopra;
    const auto R = corlin::GetMatRotAsta(sef, el);
    auto& inv = r.Inviluppo();
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSismiche(corlin::TV_SLV, corlin::IE_StrutturaCA, def);
    if (def.NumComb <= 0)
        return;
    const double a = double(n.roll) * std::numbers::pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    auto& calc = r.Calcolo();
    std::map<int, std::pair<double, double>> perCondizione;
    auto taglio = [&](int cond) {
        auto it = perCondizione.find(cond);
        if (it != perCondizione.end())
            return it->second;
        const auto dg = calc.GetDiagAsta(el, cond, corlin::TV_SLV, 0, nullptr, 1.0);
        const auto& v = dg[static_cast<std::size_t>(staz)];
        // Local shears Txy (along y) and Txz (along z) to the global plan
        // axes, then to the node's.
        const double ty = v[8], tz = v[6];
        const double gx = ty * R[1][0] + tz * R[2][0], gy = ty * R[1][1] + tz * R[2][1];
        return perCondizione.emplace(cond, std::pair{gx * ca + gy * sa, -gx * sa + gy * ca}).first->second;
    };
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    std::vector<double> tx, ty;
    for (int j = 0; j < def.NumComb; ++j) {
        double sx = 0, sy = 0;
        tx.clear();
        ty.clear();
        for (std::size_t riga = 1; riga < def.PosAzioni.size() && riga < static_cast<std::size_t>(corlin::MaxAzioniSef);
             ++riga) {
            const int cond = def.PosAzioni[riga];
            const double k = def.C(corlin::IE_StrutturaCA, static_cast<int>(riga), j);
            if (cond < 1 || cond > sef.NumAzioni() || k == 0)
                continue;
            const uint8_t t = sef.Azioni[static_cast<std::size_t>(cond)].Tipo;
            const auto [vx, vy] = taglio(cond);
            if (t >= 4 && t <= 8) {
                tx.push_back(std::fabs(k * vx));
                ty.push_back(std::fabs(k * vy));
            } else {
                sx += k * vx;
                sy += k * vy;
            }
        }
        minX = std::min(minX, TaglioColonnaCombinazioneNodoNuovo(sx, tx));
        minY = std::min(minY, TaglioColonnaCombinazioneNodoNuovo(sy, ty));
    }
    in.VcX = minX;
    in.VcY = minY;
}

// What the joint reads of one solver element at each load condition.
struct TLetturaNodoEs {
    int Elemento = 0, Stazione = 0;
    int Componente = 5;   // 5 Mxz, 7 Mxy: the bending in the vertical plane
    double Segno = 1;     // to positive with the bottom bars in tension
    corlin::TSefMatRot R{};
};

// The joint shear of an existing building from the forces of the analysis
// (C8.7.2.3.5: the tension "presente" in the beams' bars): per seismic
// combination of the limit state (the seismic action scaled by the step's
// multiplier at the steps of the PGA assessment) the beams' end moments at
// the joint, their bar forces M/(0.9 d) capped by the bars at yield (the
// span records' resisting moments over 0.9 d), less the shear of the
// column above; then the principal stresses of the joint panel: tension
// against 0.3 √fc and compression against 0.5 fc, fc the concrete's
// strength over γc, the least compression of the combination governing the
// tension and the greatest the compression.
} // namespace

TPiastreNodo PiastreNodoModello(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n)
{
    TPiastreNodo p;
    if (n.Piano < 0 || n.Piano > m.GestioneNodi.numPiani() || n.Nodo < 1 ||
        n.Nodo > m.GestioneNodi.numElementi(n.Piano))
        return p;
    const int id = m.GestioneNodi.getNodo(n.Piano, n.Nodo).IdFrp;
    if (id < 1 || id > m.GestioneFrp.Conta())
        return p;
    const auto c = checkdata::NodoCAM(m.GestioneFrp.GetFrp(id));
    if (!c || !c->Piastre)
        return p;
    p.tx = c->SpessorePiastraX;
    p.hx = c->LarghezzaPiastraX;
    p.ty = c->SpessorePiastraY;
    p.hy = c->LarghezzaPiastraY;
    p.fp = c->fyk;
    // Plates of no size or strength resist nothing: the joint is checked
    // as it stands.
    p.Presenti = p.fp > 0 && ((p.tx > 0 && p.hx > 0) || (p.ty > 0 && p.hy > 0));
    if (!(p.tx > 0 && p.hx > 0))
        p.tx = p.hx = 0;
    if (!(p.ty > 0 && p.hy > 0))
        p.ty = p.hy = 0;
    return p;
}

namespace {

TNodoAnalisiOut NodoEsistenteDaAnalisi(const checkdata::TNodoStru& n, TRisorseVerifica& r, const TDatiNodoModello& d,
                                      corlin::TTipoVerifica tipo)
{
    const auto& in = d.In;
    const auto& sef = *r.Calcolo().GetPSefInput();
    if (n.IndSef < 1 || n.IndSef >= static_cast<int>(sef.Nodi.size()))
        throw vantor::EMovra("Nodo assente dal modello di calcolo: verifica del nodo non eseguita");
    const auto& pn = sef.Nodi[static_cast<std::size_t>(n.IndSef)];
    TNodoAnalisiIn a;
    // The panel's section: a circular column's joint is its circle, not
    // the D x D box of the node's sides.
    a.Ag = AreaOrizzontaleNodoEsistente(in);
    a.fc = d.fcFragile;
    if (!(a.Ag > 0) || !(a.fc > 0))
        throw vantor::EMovra("Dimensioni del pilastro o resistenza del calcestruzzo al nodo non disponibili: "
                             "verifica del nodo non eseguita");
    a.Piastre = PiastreNodoModello(r.Modello, n);
    // Concrete's shear modulus Ec/(2 (1 + ν)), ν = 0.2 (EN 1992-1-1 3.1.3(4)).
    a.Gc = d.Ec / 2.4;
    std::vector<TLetturaNodoEs> letture;
    const struct {
        const checkdata::TNodoStruQuad* q;
        const TTraveNodoNuovo* t;
        int dir;
        bool latoA;
    } quad[4] = {{&n.TraQuad1, &in.X.A, 0, true}, {&n.TraQuad2, &in.Y.A, 1, true},
                 {&n.TraQuad3, &in.X.B, 0, false}, {&n.TraQuad4, &in.Y.B, 1, false}};
    for (const auto& q : quad) {
        if (!q.t->Presente)
            continue;
        TLetturaNodoEs l;
        l.Elemento = ElementoSefNodoEs(sef, q.q->NumAstaGlob, n.IndSef, l.Stazione);
        if (l.Elemento == 0)
            throw vantor::EMovra("Trave " + std::to_string(q.q->NumAstaGlob) +
                                 " del nodo assente dal modello di calcolo: verifica del nodo non eseguita");
        const auto& e = sef.Aste[static_cast<std::size_t>(l.Elemento)];
        l.R = corlin::GetMatRotAsta(sef, l.Elemento);
        // The moment of the vertical plane: about the local axis that lies
        // flattest, with the sign of the other local axis against the
        // vertical (Mxz and Mxy are positive with tension on their −z, −y
        // side).
        if (std::fabs(l.R[2][2]) >= std::fabs(l.R[1][2])) {
            l.Componente = 5;
            l.Segno = l.R[2][2] >= 0 ? 1.0 : -1.0;
        } else {
            l.Componente = 7;
            l.Segno = l.R[1][2] >= 0 ? 1.0 : -1.0;
        }
        const int lontano = e.NodoI == n.IndSef ? e.NodoJ : e.NodoI;
        const auto& pl = sef.Nodi[static_cast<std::size_t>(lontano)];
        TTraveNodoAnalisi t;
        t.Trave.Alfa = std::atan2(pl.Y - pn.Y, pl.X - pn.X) * 180.0 / std::numbers::pi;
        // Each face's depth, to the centroid of its bars when they lie in
        // layers: the bottom one for sagging, the top one for hogging.
        t.Trave.d = q.t->dInf > 0 ? q.t->dInf : q.t->Altezza - q.t->Copriferro;
        t.Trave.dNeg = q.t->dSup > 0 ? q.t->dSup : 0.0;
        if (!(t.Trave.d > 0))
            throw vantor::EMovra("Altezza utile della trave " + std::to_string(q.q->NumAstaGlob) +
                                 " al nodo non valida: verifica del nodo non eseguita");
        // The bars at yield cap the force: their yield forces are the
        // resisting moments over the lever 0.9 d.
        t.Trave.fy = 1.0;
        t.Trave.AsNeg = q.t->TSup();
        t.Trave.AsPos = q.t->TInf();
        t.Trave.Altezza = q.t->Altezza;
        t.Direzione = q.dir;
        t.LatoA = q.latoA;
        a.Travi.push_back(t);
        letture.push_back(l);
    }
    // The column above: its shear along X and Y and its axial force.
    TLetturaNodoEs colonna;
    if (n.NumPilSup > 0) {
        colonna.Elemento = ElementoSefNodoEs(sef, n.NumPilSup, n.IndSef, colonna.Stazione);
        if (colonna.Elemento == 0)
            throw vantor::EMovra("Pilastro superiore del nodo assente dal modello di calcolo");
        colonna.R = corlin::GetMatRotAsta(sef, colonna.Elemento);
    }
    // The storey heights of the columns above and below, node to node: the
    // column shear that the yielded beams can put into them. Without a
    // column above there is no column shear to bound.
    if (n.NumPilSup > 0) {
        const double sopra = LunghezzaAstaSef(sef, n.NumPilSup), sotto = LunghezzaAstaSef(sef, n.NumPilInf);
        if (!(sopra > 0))
            throw vantor::EMovra("Altezza del pilastro superiore del nodo non disponibile: verifica del nodo non "
                                 "eseguita");
        a.AltezzaColonne = sotto > 0 ? (sopra + sotto) / 2 : sopra;
    }
    const std::size_t nt = a.Travi.size();
    auto& calc = r.Calcolo();
    std::map<int, std::vector<double>> perCondizione;
    auto valori = [&](int cond) -> const std::vector<double>& {
        auto it = perCondizione.find(cond);
        if (it != perCondizione.end())
            return it->second;
        std::vector<double> v(nt + 3, 0.0);
        for (std::size_t i = 0; i < nt; ++i) {
            const auto& l = letture[i];
            const auto dg = calc.GetDiagAsta(l.Elemento, cond, tipo, 0, nullptr, 1.0);
            v[i] = l.Segno * dg[static_cast<std::size_t>(l.Stazione)][static_cast<std::size_t>(l.Componente)];
        }
        if (colonna.Elemento > 0) {
            const auto dg = calc.GetDiagAsta(colonna.Elemento, cond, tipo, 0, nullptr, 1.0);
            const auto& s = dg[static_cast<std::size_t>(colonna.Stazione)];
            // Local shears Txy (along y) and Txz (along z) to the global axes.
            const double ty = s[8], tz = s[6];
            v[nt] = ty * colonna.R[1][0] + tz * colonna.R[2][0];
            v[nt + 1] = ty * colonna.R[1][1] + tz * colonna.R[2][1];
            v[nt + 2] = -s[3]; // the solver's axial force is positive in tension
        }
        return perCondizione.emplace(cond, std::move(v)).first->second;
    };

    // The seismic combinations of the limit state, by their numbers.
    auto& inv = r.Inviluppo();
    std::vector<int> numeri;
    for (int j = 1; j <= inv.getDatiInviluppi(tipo); ++j)
        if (inv.CombSismica(tipo, j))
            numeri.push_back(j);
    if (numeri.empty())
        throw ENonVerificabile("verifica dei nodi degli edifici esistenti senza combinazioni sismiche dello stato "
                               "limite: il taglio del nodo è quello dell'azione sismica");
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSismiche(tipo, corlin::IE_StrutturaCA, def);
    for (int j = 0; j < def.NumComb && j < static_cast<int>(numeri.size()); ++j) {
        TCombinazioneNodo c;
        c.Numero = numeri[static_cast<std::size_t>(j)];
        std::vector<TValoreCombNodo> somma(nt + 3);
        for (std::size_t riga = 1; riga < def.PosAzioni.size() && riga < static_cast<std::size_t>(corlin::MaxAzioniSef);
             ++riga) {
            const int cond = def.PosAzioni[riga];
            const double k = def.C(corlin::IE_StrutturaCA, static_cast<int>(riga), j);
            if (cond < 1 || cond > sef.NumAzioni() || k == 0)
                continue;
            const uint8_t t = sef.Azioni[static_cast<std::size_t>(cond)].Tipo;
            const bool sismica = t >= 4 && t <= 8;
            const auto& v = valori(cond);
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (sismica)
                    somma[i].Sismico += std::fabs(k * v[i]);
                else
                    somma[i].Statico += k * v[i];
            }
            if (sismica) {
                c.TerminiVcx.push_back(std::fabs(k * v[nt]));
                c.TerminiVcy.push_back(std::fabs(k * v[nt + 1]));
            }
        }
        c.M.assign(somma.begin(), somma.begin() + static_cast<std::ptrdiff_t>(nt));
        c.Vcx = somma[nt];
        c.Vcy = somma[nt + 1];
        c.N = somma[nt + 2];
        a.Combinazioni.push_back(std::move(c));
    }
    return VerificaNodoEsistenteAnalisi(a);
}

// The block of the joint record of a limit state of the assessment.
checkdata::TNodoConfinato& BloccoNodoEsistente(checkdata::TNodoStru& n, corlin::TTipoVerifica tipo)
{
    return tipo == corlin::TV_SLC ? n.Confinamento_Slc : tipo == corlin::TV_SLD ? n.Confinamento_Sld
                                                                               : n.Confinamento_Slu;
}

// The capacity PGA of the limit state found by a joint that fails at a
// step of the PGA assessment: the PGA of the last step at which it held
// ((λ − Δλ) ag S ST of the limit state's hazard; 0 when it fails at the
// first step), kept at its least over the steps. The failing step's own
// PGA would credit the joint with an action it did not withstand.
void AbbassaPGANodoEsistente(checkdata::TNodoStru& n, const TRisorseVerifica& r, corlin::TTipoVerifica tipo)
{
    const double tenuto = std::max(0.0, r.MoltiplicatoreSismico - corlin::TDatiCalcoloPGA::PassoLambda);
    const double pga = PGAMoltiplicatoreStatoLimite(r.Modello, tipo, tenuto);
    checkdata::TPGALamda& l = tipo == corlin::TV_SLC ? n.PGALamda_Slc
                              : tipo == corlin::TV_SLD ? n.PGALamda_SldRes
                                                       : n.PGALamda_slv;
    checkdata::TPGALamda copia = l;
    // Index 4: the joints.
    checkdata::AggiornaPGALamda({}, static_cast<uint8_t>(tipo), 1u << 4, pga, copia);
    l = copia;
}

// A joint of an existing building at a limit state of the assessment (SLV,
// SLC or SLD): its record block of that state; the outcome is that block's.
bool VerificaNodoEsistenteModello(checkdata::TNodoStru& n, TRisorseVerifica& r, const TDatiNodoModello& d,
                                  corlin::TTipoVerifica tipo)
{
    const TNodoAnalisiOut o = NodoEsistenteDaAnalisi(n, r, d, tipo);
    auto& b = BloccoNodoEsistente(n, tipo);
    b = checkdata::TNodoConfinato{};
    b.Confinato = n.Confinato;
    b.Eseguita = true;
    b.Arm.NumCombVerX = o.X.Trazione.Rapporto <= o.X.Compressione.Rapporto ? o.X.Trazione.Combinazione
                                                                            : o.X.Compressione.Combinazione;
    b.Arm.NumCombVerY = o.Y.Trazione.Rapporto <= o.Y.Compressione.Rapporto ? o.Y.Trazione.Combinazione
                                                                            : o.Y.Compressione.Combinazione;
    b.Arm.SigNt_X = static_cast<float>(o.X.Trazione.Rapporto);
    b.Arm.SigNt_Y = static_cast<float>(o.Y.Trazione.Rapporto);
    b.Arm.CodeSnt_X = o.X.Trazione.Fallita ? ErroreNodoTrazione : 0;
    b.Arm.CodeSnt_Y = o.Y.Trazione.Fallita ? ErroreNodoTrazione : 0;
    b.Cls.NumCombVerX = o.X.Compressione.Combinazione;
    b.Cls.NumCombVerY = o.Y.Compressione.Combinazione;
    b.Cls.SigNc_X = static_cast<float>(o.X.Compressione.Rapporto);
    b.Cls.SigNc_Y = static_cast<float>(o.Y.Compressione.Rapporto);
    b.Cls.CodeSnc_X = o.X.Compressione.Fallita ? ErroreNodoCompressione : 0;
    b.Cls.CodeSnc_Y = o.Y.Compressione.Fallita ? ErroreNodoCompressione : 0;
    b.Cls.Rx = static_cast<float>(o.X.Trazione.V);
    b.Cls.Ry = static_cast<float>(o.Y.Trazione.V);
    b.Cls.scx = static_cast<float>(o.X.Rapporto());
    b.Cls.scy = static_cast<float>(o.Y.Rapporto());
    b.CoeffSic_X = b.Cls.scx;
    b.CoeffSic_Y = b.Cls.scy;
    b.Vn_X = static_cast<float>(o.X.Trazione.V);
    b.Vn_Y = static_cast<float>(o.Y.Trazione.V);
    b.Ttravi_X = static_cast<float>(std::fabs(o.X.Trazione.Forza));
    b.Ttravi_Y = static_cast<float>(std::fabs(o.Y.Trazione.Forza));
    // The greatest compression (the compressed strut) and the least (the
    // tension) of the governing combinations.
    b.N_X = static_cast<float>(std::max(o.X.Compressione.N, o.Y.Compressione.N));
    b.N_Y = static_cast<float>(std::min(o.X.Trazione.N, o.Y.Trazione.N));
    if (o.Piastre) {
        // A joint jacketed with the plates of a CAM system: its record says
        // so, with the action on the panel and the plates' own factors (the
        // lesser of the two governing combinations), so that the reader
        // lists it with the strengthened joints. The panel's stresses were
        // checked elastically.
        b.Frp.Presente = true;
        b.Cam.Presente = true;
        b.Cam.tipover = 1;
        b.Cam.Vjbd_X = static_cast<float>(o.X.Trazione.V);
        b.Cam.Vjbd_Y = static_cast<float>(o.Y.Trazione.V);
        b.Cam.S_PiasV_X = static_cast<float>(std::min(o.X.Trazione.PiastreV, o.X.Compressione.PiastreV));
        b.Cam.S_PiasV_Y = static_cast<float>(std::min(o.Y.Trazione.PiastreV, o.Y.Compressione.PiastreV));
        b.Cam.S_PiasM_X = static_cast<float>(std::min(o.X.Trazione.PiastreM, o.X.Compressione.PiastreM));
        b.Cam.S_PiasM_Y = static_cast<float>(std::min(o.Y.Trazione.PiastreM, o.Y.Compressione.PiastreM));
    }
    const bool ok = !o.Fallita();
    if (!ok && r.PassoPGA)
        AbbassaPGANodoEsistente(n, r, tipo);
    // The outcome of this limit state alone: the blocks of the others are
    // those of an earlier step.
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

} // namespace

bool FaseLeggeNodi(TTipoFaseVerifica fase, const TVerificatoreNodo* verificatore)
{
    using TFunzione = bool (*)(checkdata::TNodoStru&, TRisorseVerifica&);
    const TFunzione* f = verificatore ? verificatore->target<TFunzione>() : nullptr;
    if (!f)
        return false;
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    switch (fase) {
    case TTipoFaseVerifica::FaseVerNodiStru:
        return *f == &VerificaNodoStrutturaleModello;
    case TTipoFaseVerifica::FaseGerResPro:
        return *f == &ProgettaGerarchiaNodoModello && (v.Gerarchia_Resistenze_Progetta || v.Gerarchia_Resistenze_Verifica);
    case TTipoFaseVerifica::FaseGerResVer:
        return *f == &VerificaGerarchiaNodoModello && v.Gerarchia_Resistenze_Verifica;
    default:
        return false;
    }
}

void PreparaLettureNodi(const TSpargiLettureNodi& spargi, int lavoratori)
{
    auto& s = StatoArchivioNodi();
    const std::string chiave = ChiaveArchivioNodi();
    {
        std::lock_guard<std::mutex> lk(s.M);
        if (s.Corrente && s.Corrente->Chiave == chiave)
            return;
    }
    try {
        auto a = std::make_shared<TArchivioNodi>();
        a->Chiave = chiave;
        std::vector<std::vector<int>> asteCampate, asteColonne;
        if (!LeggiFamigliaNodi<checkdata::TCampata>(
                checkdata::FileCampate(), spargi, lavoratori, a->Campate, asteCampate,
                [](checkdata::TCampata& c, vantor::TFlusso& f) { c.LeggiCorpo(f, false); }, VoceCampataNodi) ||
            !LeggiFamigliaNodi<checkdata::TColonna>(
                checkdata::FileColonne(), spargi, lavoratori, a->Colonne, asteColonne,
                [](checkdata::TColonna& c, vantor::TFlusso& f) { c.LeggiCorpo(f); }, VoceColonnaNodi))
            return;
        IndiciArchivioNodi(*a, asteCampate, asteColonne);
        std::lock_guard<std::mutex> lk(s.M);
        s.Corrente = std::move(a);
    } catch (...) {
        // Left to the node checks, which read the files and say why.
    }
}

std::optional<double> TuboConfinanteNodo(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n)
{
    if (n.NumPilInf <= 0 || n.NumPilInf > m.GestioneAste.getNumElemsGlob())
        return std::nullopt;
    const int t = m.GestioneAste.getAstaGlob(n.NumPilInf).Sezione;
    if (t < 1 || t > m.EditorTipologie.numTipologie())
        return std::nullopt;
    const auto& tipo = m.EditorTipologie.Tipologia(t);
    if (tipo.TipoMateriale != checkdata::MatCA || vantor2::FormaTipologia(tipo.Forma) != vantor2::TFormaTipologia::Composta)
        return std::nullopt;
    const auto k = checkdata::TipologiaCompostaAmmessa(tipo);
    if (!k || (k->Tipo != 1 && k->Tipo != 2 && k->Tipo != 6))
        return std::nullopt;
    return k->Tubo.t / 10.0; // mm in the catalogue
}

// A steel node of an existing building under assessment: its stored joints
// checked as they are under the limit state's forces, through the check the
// program installed.
static bool VerificaUnioniAcciaioNodoModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    const auto tipo = static_cast<corlin::TTipoVerifica>(r.InviluppoBase);
    if (tipo != corlin::TV_SLV && tipo != corlin::TV_SLC && tipo != corlin::TV_SLD)
        throw vantor::EMovra("Verifica delle unioni in acciaio degli edifici esistenti non disponibile allo stato "
                             "limite " + StatoLimiteNodi(tipo));
    // An assessment that leaves its steel members out leaves their joints
    // out too.
    if (r.PreferenzePGA().VerificaAsteAcciaio == 0)
        throw ENonRichiesta("Nodi in acciaio esclusi dalle preferenze della valutazione sismica (membrature in "
                            "acciaio non verificate)");
    TRichiestaUnioniNodoPGA q;
    q.Modello = &r.Modello;
    q.Base = checkdata::NomeFileTmp().string();
    q.Nodo = &n;
    q.Calcolo = &r.Calcolo();
    q.Inviluppo = &r.Inviluppo();
    q.StatoLimite = tipo;
    q.Lamda = r.MoltiplicatoreSismico;
    q.Memoria = r.MemoriaUnioniPGA.get();
    const auto& b = tipo == corlin::TV_SLC ? n.Confinamento_Slc : tipo == corlin::TV_SLD ? n.Confinamento_Sld
                                                                                       : n.Confinamento_Slu;
    // The last step this node was checked at, for the chord of its
    // capacity: only an earlier step of this run (the run makes its
    // records anew).
    if (r.PassoPGA && b.Eseguita && b.CoeffSic_Y < q.Lamda && std::isfinite(b.CoeffSic_X)) {
        q.LamdaPrecedente = b.CoeffSic_Y;
        q.RapportoPrecedente = b.CoeffSic_X;
    }
    // Each step's multiplier and ratio kept in a row of its own: the
    // record's block holds the last step's only. A step at which a joint
    // could not be computed has its row too, "non calcolata": a missing
    // row would read as a step the node passed.
    const auto riga = [&](const TEsitoUnioniNodoPGA* e, bool ok) {
        if (!r.PassoPGA)
            return;
        const TUnioneNodoPGA* g = e ? e->Governante() : nullptr;
        checkdata::TPassoNodoAcciaio p{n.IndSef, static_cast<uint8_t>(tipo),
                                       static_cast<uint8_t>(g ? std::clamp(g->Tipo, 0, 255) : 0), ok,
                                       static_cast<float>(q.Lamda), e ? static_cast<float>(e->Rapporto()) : 0.0f};
        p.Calcolata = e && e->Presenti && e->Calcolata();
        checkdata::AggiungiPassoNodoAcciaio(q.Base, p);
    };
    TEsitoUnioniNodoPGA e;
    try {
        e = VerificatoreUnioniAcciaioPGA()(q);
    } catch (const ENonRichiesta&) {
        throw;
    } catch (const ENonVerificabile&) {
        riga(nullptr, false);
        throw;
    }
    if (!e.Presenti && n.NumPilInf <= 0)
        throw ENonRichiesta("verifica non prevista per i nodi senza pilastro inferiore");
    const auto pga = [&](double lamda) { return PGAMoltiplicatoreStatoLimite(r.Modello, tipo, lamda); };
    bool ok = false;
    try {
        ok = RegistraUnioniAcciaioNodo(n, tipo, e, q.Lamda, r.PassoPGA, pga);
    } catch (const ENonRichiesta&) {
        throw;
    } catch (const ENonVerificabile&) {
        riga(&e, false);
        throw;
    }
    riga(&e, ok);
    return ok;
}

bool VerificaNodoStrutturaleModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    if (n.Mater() == checkdata::MatAcciaio && checkdata::ValutazionePGAModello(r.Modello) &&
        VerificatoreUnioniAcciaioPGA())
        return VerificaUnioniAcciaioNodoModello(n, r);
    RichiediNodoCA(n);
    // An existing building under assessment: its joints by the rules of
    // existing frames, not by the design rules of new ones, at the limit
    // state the run checks (at every step of the PGA assessment, under the
    // step's action).
    if (checkdata::ValutazionePGAModello(r.Modello)) {
        const auto tipo = static_cast<corlin::TTipoVerifica>(r.InviluppoBase);
        RichiediStatiLimiteNodi(r);
        if (tipo != corlin::TV_SLV && tipo != corlin::TV_SLC && tipo != corlin::TV_SLD)
            throw vantor::EMovra("Verifica dei nodi degli edifici esistenti non disponibile allo stato limite " +
                                 StatoLimiteNodi(tipo));
        // The joint reads the resisting moments of its concrete beams and
        // columns: an assessment that leaves those members out leaves their
        // joints out too.
        RichiediNodoValutato(r);
        const auto a = ArchivioNodi();
        const auto d = DatiNodoModello(n, r, *a, false);
        return VerificaNodoEsistenteModello(n, r, d, tipo);
    }
    RichiediStatiLimiteNodi(r);
    const auto a = ArchivioNodi();
    auto d = DatiNodoModello(n, r, *a);
    auto& b = n.Confinamento_Slu;
    const vantor::TNormativa norma = d.In.Norma;
    if (norma != vantor::TNormativa::Eurocodici && norma != vantor::TNormativa::DM2008 && norma != vantor::TNormativa::DM2018)
        throw vantor::EMovra("Verifica dei nodi non disponibile per la normativa del modello");
    // A filled tube below: the tube confines the joint, no tie is designed
    // (none could be laid) and the strut is checked on the core inside it.
    const auto tubo = TuboConfinanteNodo(r.Modello, n);
    if (tubo) {
        d.In.ConfinatoDalTubo = true;
        d.In.CopPil = *tubo;
    }
    // A joint whose columns have no stirrups cannot be checked: it must not
    // read as satisfied.
    if (!d.StaffeTrovate && !tubo)
        throw vantor::EMovra("Staffe dei pilastri al nodo non disponibili: verifica del nodo non eseguita");
    // Under the Eurocodes in high ductility every joint is checked, those
    // its beams confine too.
    if (norma == vantor::TNormativa::DM2018 || !n.Confinato ||
        NodoAltaDuttilitaEurocodici(norma, d.In.Classe)) {
        TaglioColonnaNodoNuovo(n, r, d.In);
        const auto o = VerificaNodoNuovo(d.In);
        b = checkdata::TNodoConfinato{};
        b.Confinato = n.Confinato;
        b.Eseguita = true;
        // The ties are governed by the least compression, the strut by
        // the greatest.
        b.Arm.NumCombVerX = d.CombNMin;
        b.Arm.CodeSnt_X = o.CodiceT;
        b.Arm.SigNt_X = static_cast<float>(o.SigNt);
        // The column's intermediate bars through the joint, which only the
        // Eurocodes' high ductility asks.
        if (NodoAltaDuttilitaEurocodici(norma, d.In.Classe)) {
            b.Arm.SigNt_Y = static_cast<float>(o.SigNv);
            b.Arm.CodeSnt_Y = o.CodiceV;
            // The fewest intermediate bars on a side of the joint, in the
            // concrete block's Y slot these joints leave free (0 and no
            // code when the bars were not read: "S vert." says so).
            b.Cls.SigNc_Y = static_cast<float>(std::max(o.BarreLatoMin, 0));
            b.Cls.CodeSnc_Y = o.CodiceLati;
        }
        b.Arm.Inter = static_cast<float>(o.Passo);
        b.Arm.fi = static_cast<uint8_t>(o.Diametro);
        b.Arm.Rap1 = static_cast<float>(o.Rap1);
        b.Arm.Rap2 = static_cast<float>(o.Rap2);
        b.Arm.bj = static_cast<float>(std::max(o.X.bj, o.Y.bj));
        b.Arm.UsaStaffePil = !tubo && o.Diametro == d.DiamPil && std::fabs(o.Passo - d.PassoPil) < 1e-3 &&
                             o.BracciX == d.BracciPilX && o.BracciY == d.BracciPilY;
        b.Cls.NumCombVerX = d.CombNMax;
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
        // The legs, which the record does not keep, beside it.
        checkdata::TStaffeNodoProgettate sp;
        sp.BracciX = o.BracciX, sp.BracciY = o.BracciY;
        sp.BracciLimiteX = o.BracciLimiteX, sp.BracciLimiteY = o.BracciLimiteY;
        sp.DiamLimite = o.DiamLimite;
        sp.PassoLimite = o.PassoLimite;
        sp.AshRichiestaX = o.X.AshRichiesta, sp.AshRichiestaY = o.Y.AshRichiesta;
        sp.AshFornitaX = o.X.AshFornita, sp.AshFornitaY = o.Y.AshFornita;
        checkdata::RegistraStaffeNodo(n, sp);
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

namespace {

double AngoloPianoNodi(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / std::numbers::pi; }

// The calculations of the steel nodes go, one block after the other, into
// one working file shared by the run's threads.
std::mutex& MutexGerResRis()
{
    static std::mutex m;
    return m;
}

int64_t AccodaBloccoGerResRis(const quarnet::Ttervo_Class& t)
{
    std::lock_guard<std::mutex> lk(MutexGerResRis());
    const auto p = checkdata::NomeFileLavoro(".GerResRis");
    std::error_code ec;
    const bool esiste = fs::exists(p, ec);
    vantor::TFlussoFile f(p, esiste ? vantor::TFlussoFile::Modo::LeggiScrivi : vantor::TFlussoFile::Modo::Crea);
    const int64_t pos = f.Dimensione();
    f.Posiziona(pos);
    t.Salva_Stream(f);
    f.Svuota();
    return pos;
}

// The hierarchy of a steel node: the steel columns below and above (the one
// below twice at the roof when the preferences ask for it) and the steel
// beams of its four quadrants whose end at the node is not hinged and
// which the model does not exclude from the hierarchy. Any beam of another
// material leaves the node to other rules: nothing is checked.
bool VerificaGerarchiaAcciaioModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    RichiediStatiLimiteNodi(r);
    auto& g = n.GerRes;
    const auto& m = r.Modello;
    const auto& cod = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    const int classe = cod.ClasseDuttilita;
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    auto esito = [&] {
        const bool ok = n.EsitoVerifiche();
        n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
        return ok;
    };
    // A node the run leaves unchecked points at no earlier calculation.
    g.VerEseguita = false;
    g.PosRis = -1;
    if (!pv.Gerarchia_Resistenze_Verifica || (classe != 1 && classe != 2) ||
        checkdata::ValutazionePGAModello(m) || n.NumPilInf <= 0 ||
        (n.NumPilSup <= 0 && !pv.Gerarchia_Resistenze_UltPiaAcc))
        return esito();

    struct TMembro {
        checkdata::TDatiAstaModello D;
        bool Sopra = false;
        int Tipologia = 0;
    };
    // The material of a member's section type, before reading it as steel.
    const auto materiale = [&](int glob) {
        const int sez = m.GestioneAste.getAstaGlob(glob).Sezione;
        return sez >= 1 && sez <= m.EditorTipologie.numTipologie() ? m.EditorTipologie.Tipologia(sez).TipoMateriale
                                                                   : uint8_t(255);
    };
    if (materiale(n.NumPilInf) != checkdata::MatAcciaio ||
        (n.NumPilSup > 0 && materiale(n.NumPilSup) != checkdata::MatAcciaio))
        return esito();
    std::vector<TMembro> pilastri, travi;
    pilastri.push_back({checkdata::DatiAstaModelloGlob(m, n.NumPilInf), false, 0});
    if (n.NumPilSup > 0)
        pilastri.push_back({checkdata::DatiAstaModelloGlob(m, n.NumPilSup), true, 0});
    else
        pilastri.push_back(pilastri.front());
    const checkdata::TNodoStruQuad* quad[4] = {&n.TraQuad1, &n.TraQuad2, &n.TraQuad3, &n.TraQuad4};
    std::array<double, 4> angoloQuad{};
    for (int k = 0; k < 4; ++k) {
        const int glob = quad[k]->NumAstaGlob;
        if (glob <= 0)
            continue;
        if (materiale(glob) != checkdata::MatAcciaio)
            return esito();
        const auto a = m.GestioneAste.getAstaGlob(glob);
        auto d = checkdata::DatiAstaModelloGlob(m, glob);
        const bool inizio = a.Piano1 == n.Piano && a.Filo1 == n.Nodo;
        // Release 32, the rotation about the member's local z: the beam
        // hinged at the column carries no moment into the node.
        if (d.Asta.EsclusaDissipativa2 || ((inizio ? a.SvincoliIni : a.SvincoliFin) & 32) != 0)
            continue;
        angoloQuad[static_cast<std::size_t>(travi.size())] = n.roll + 90.0 * k;
        travi.push_back({std::move(d), false, 0});
    }
    if (travi.empty())
        return esito();

    quarnet::Ttervo_Class t;
    t.Clear();
    quarnet::TTervo_DatiGenerali dg;
    dg.Norma = cod.Normativa;
    dg.ClasseDuttilita = static_cast<uint8_t>(classe);
    dg.GammaRd = GammaRdGerarchiaNodoAcciaio(dg.Norma, classe);
    dg.Titolo = "Filo " + std::to_string(n.Nodo) + " Piano " + std::to_string(n.Piano);
    dg.DirezioniGlobali = pv.Gerarchia_Resistenze_DirezSisma;
    dg.AngoloNodo = n.roll;
    dg.PilastriDistinti = n.NumPilSup > 0;
    t.SetDatiGenerali(dg);
    // Materials and sections in the order the members bring them.
    std::map<int, int> materiali, sezioni;
    auto tipologia = [&](TMembro& x) {
        const int num = x.D.NumMateriale;
        if (!materiali.count(num)) {
            checkdata::TECSteel acc;
            checkdata::DefinisciAcciaioDaMateriale(
                m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, num), num, acc);
            const int i = static_cast<int>(materiali.size()) + 1;
            t.SetMateriale(i, {acc.Nome, acc.fy, acc.GammaM0});
            materiali[num] = i;
        }
        if (!sezioni.count(x.D.Sezione)) {
            const int i = static_cast<int>(sezioni.size()) + 1;
            t.AddTipologia(i, {x.D.NomeSezione, materiali[num], x.D.Profilo1, x.D.Profilo2, x.D.Interasse});
            sezioni[x.D.Sezione] = i;
        }
        x.Tipologia = sezioni[x.D.Sezione];
    };
    const auto filo = [&](int f) { return m.FiliFissi.getFilo(f); };
    const bool nodoSuFilo = n.Nodo >= 1 && n.Nodo <= m.FiliFissi.numFili();
    int indice = 0;
    for (auto& p : pilastri) {
        tipologia(p);
        double nMin = 0, nMax = 0;
        AssialeAstaNodo(p.D.IdGlob, n, r, corlin::IE_StrutturaAcciaio, nMin, nMax);
        const auto& s = m.EditorTipologie.Tipologia(p.D.Sezione);
        // The larger magnitude reduces the plastic moment the more.
        const double N = std::fabs(nMin) > std::fabs(nMax) ? nMin : nMax;
        quarnet::TTervo_Pilastro c;
        c.Indice = ++indice;
        c.Titolo = "Pilastro " + std::to_string(p.D.IdGlob);
        c.Tipologia = p.Tipologia;
        c.Angolo = s.Angolo + (nodoSuFilo ? filo(n.Nodo).Angolo : 0.0f);
        c.N = 10.0 * N; // daN -> N
        c.Sopra = p.Sopra;
        t.AddPilastro(c);
    }
    for (std::size_t k = 0; k < travi.size(); ++k) {
        auto& b = travi[k];
        tipologia(b);
        const bool inizio = b.D.Piano1 == n.Piano && b.D.Filo1 == n.Nodo;
        const int altro = inizio ? b.D.Filo2 : b.D.Filo1;
        quarnet::TTervo_Asta a;
        a.Indice = ++indice;
        a.Titolo = "Trave " + std::to_string(b.D.IdGlob) + "-" + std::to_string(inizio ? 1 : 2);
        a.Tipologia = b.Tipologia;
        a.Angolo = angoloQuad[k];
        if (nodoSuFilo && altro >= 1 && altro <= m.FiliFissi.numFili()) {
            const auto f0 = filo(n.Nodo), f1 = filo(altro);
            const double dx = double(f1.X) - f0.X, dy = double(f1.Y) - f0.Y;
            if (std::hypot(dx, dy) > 1e-3) {
                a.Angolo = AngoloPianoNodi(dx, dy);
                const double pianta = std::hypot(dx, dy);
                const double lu = std::max(b.D.LuceCm, pianta);
                a.Inclinazione = std::acos(std::min(1.0, pianta / lu)) * 180.0 / std::numbers::pi;
            }
        }
        const float ang = std::fmod(std::fabs(m.EditorTipologie.Tipologia(b.D.Sezione).Angolo), 180.0f);
        a.AsseDebole = std::fabs(ang - 90.0f) < 1.0f;
        t.AddAsta(a);
    }
    t.Calcolo();
    const int64_t pos = AccodaBloccoGerResRis(t);
    const auto& ris = t.Risultati();
    g.ResMiny = g.ResMaxy = static_cast<float>(ris.Dir[0].Rapporto);
    g.ResMinz = g.ResMaxz = static_cast<float>(ris.Dir[1].Rapporto);
    // The steel engine sums in N·mm, the record and its report hold daN·cm.
    g.SomMrtMinYloc = g.SomMrtMaxYloc = static_cast<float>(DaNcmDaNmm(ris.Dir[0].SommaMb));
    g.SomSollPMinYloc = g.SomSollPMaxYloc = static_cast<float>(DaNcmDaNmm(ris.Dir[0].SommaMc));
    g.SomMrtMinZloc = g.SomMrtMaxZloc = static_cast<float>(DaNcmDaNmm(ris.Dir[1].SommaMb));
    g.SomSollPMinZloc = g.SomSollPMaxZloc = static_cast<float>(DaNcmDaNmm(ris.Dir[1].SommaMc));
    g.esito = !t.Fallita();
    g.VerEseguita = true;
    g.PosRis = pos;
    return esito();
}

} // namespace

namespace {

// The hierarchy of strengths asks for a node of a concrete frame: a
// dissipative structure (class A or B) under design, the node between a
// column below and one above with beams framing in, at the ultimate state.
bool GerarchiaNodoRichiesta(const checkdata::TNodoStru& n, const TRisorseVerifica& r)
{
    const int classe = r.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita;
    return n.Mater() == checkdata::MatCA && (classe == 1 || classe == 2) &&
           !checkdata::ValutazionePGAModello(r.Modello) && r.InviluppoBase == corlin::TV_SLV &&
           n.NumPilInf > 0 && n.NumPilSup > 0 && n.NumTra() > 0;
}

// The hierarchy's beam sums of a node: its beams from the span records.
TGerarchiaNodoOut SommeTraviGerarchiaNodo(const checkdata::TNodoStru& n, const TArchivioNodi& a,
                                          const nubrel::TInputMovra& m, double gammaRd)
{
    TGerarchiaNodoDirIn x, y;
    x.Travi.A = TraveDelNodo(n, n.TraQuad1, a, m, nullptr);
    x.Travi.B = TraveDelNodo(n, n.TraQuad3, a, m, nullptr);
    y.Travi.A = TraveDelNodo(n, n.TraQuad2, a, m, nullptr);
    y.Travi.B = TraveDelNodo(n, n.TraQuad4, a, m, nullptr);
    return VerificaGerarchiaNodo(gammaRd, x, y);
}

} // namespace

TMomentiGerarchiaProgetto MomentiGerarchiaProgetto(const TGerarchiaNodoOut& somme)
{
    TMomentiGerarchiaProgetto p;
    p.X = somme.GammaRd * std::max(somme.X.SommaMb1, somme.X.SommaMb2) / 2;
    p.Y = somme.GammaRd * std::max(somme.Y.SommaMb1, somme.Y.SommaMb2) / 2;
    return p;
}

bool ProgettaGerarchiaNodoModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    // The design leaves the node's outcome as it found it: the joint's
    // phases that follow judge the node, and a run started again from its
    // first unchecked node must still find it unchecked.
    const uint8_t esitoPrima = n.EsitoVerifica;
    checkdata::TNodoStru* nodo = &n;
    r.RinviaInOrdine([nodo, esitoPrima] { nodo->EsitoVerifica = esitoPrima; });
    auto& g = n.GerRes;
    // What an earlier run designed does not stand for this one.
    g.Eseguito = false;
    g.MomMiny = g.MomMaxy = g.MomMinz = g.MomMaxz = 0;
    g.IndSefPil1 = g.IndSefPil2 = -1;
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    if ((!pv.Gerarchia_Resistenze_Progetta && !pv.Gerarchia_Resistenze_Verifica) || !GerarchiaNodoRichiesta(n, r))
        return true;
    const auto& cod = r.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto a = ArchivioNodi();
    const auto o = SommeTraviGerarchiaNodo(n, *a, r.Modello,
                                           GammaRdGerarchiaNodo(cod.Normativa, cod.ClasseDuttilita));
    const auto mp = MomentiGerarchiaProgetto(o);
    // The columns' elements at the node: the one below ends there, the one
    // above starts there.
    const auto& sef = *r.Calcolo().GetPSefInput();
    int staz = 0;
    const int sotto = ElementoSefNodoEs(sef, n.NumPilInf, n.IndSef, staz);
    const int sopra = ElementoSefNodoEs(sef, n.NumPilSup, n.IndSef, staz);
    if (sotto == 0 || sopra == 0)
        throw vantor::EMovra("Pilastri del nodo assenti dal modello di calcolo: gerarchia delle resistenze non "
                             "progettata");
    // Beams along X bend the columns about their y axis (the second moment
    // of the column's load cases), beams along Y about x (the first).
    g.MomMinz = static_cast<float>(-mp.X);
    g.MomMaxz = static_cast<float>(mp.X);
    g.MomMiny = static_cast<float>(-mp.Y);
    g.MomMaxy = static_cast<float>(mp.Y);
    g.IndSefPil1 = sotto;
    g.IndSefPil2 = sopra;
    g.Eseguito = true;
    g.PosRis = -1;
    return true;
}

namespace {

// The capacity-design moments the design phase left in the node records,
// read once per version of the file (under a lock: the file is shared).
struct TArchivioGerarchiaNodi {
    std::string Chiave;
    std::map<std::pair<int, int>, checkdata::TNodoAmpl> Nodi; // (storey, fixed line)
};

std::shared_ptr<const TArchivioGerarchiaNodi> ArchivioGerarchiaNodi()
{
    static std::mutex m;
    static std::shared_ptr<const TArchivioGerarchiaNodi> corrente;
    std::lock_guard<std::mutex> lk(m);
    const std::string chiave = ChiaveFileNodi(checkdata::NomeFileLavoro(".NodiStru"));
    if (corrente && corrente->Chiave == chiave)
        return corrente;
    auto a = std::make_shared<TArchivioGerarchiaNodi>();
    a->Chiave = chiave;
    std::error_code ec;
    if (fs::is_regular_file(checkdata::NomeFileLavoro(".NodiStru"), ec)) {
        const int64_t tot = checkdata::TNodoStru::FileSize();
        auto n = std::make_unique<checkdata::TNodoStru>();
        for (int64_t k = 0; k < tot; ++k) {
            n->FileRead(k);
            if (n->GerRes.Eseguito)
                a->Nodi.emplace(std::pair{int(n->Piano), int(n->Nodo)}, n->GerRes);
        }
    }
    corrente = a;
    return corrente;
}

} // namespace

checkdata::TNodoStruDi NodiGerarchiaProgettoColonne(const TRisorseVerifica& r)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    if ((!pv.Gerarchia_Resistenze_Progetta && !pv.Gerarchia_Resistenze_Verifica) ||
        checkdata::ValutazionePGAModello(r.Modello) || r.InviluppoBase != corlin::TV_SLV || r.PassoPGA)
        return {};
    auto a = ArchivioGerarchiaNodi();
    if (a->Nodi.empty())
        return {};
    return [a](int piano, int nodo) -> const checkdata::TNodoAmpl* {
        const auto it = a->Nodi.find({piano, nodo});
        return it != a->Nodi.end() ? &it->second : nullptr;
    };
}

bool VerificaGerarchiaNodoModello(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    if (n.Mater() == checkdata::MatAcciaio)
        return VerificaGerarchiaAcciaioModello(n, r);
    RichiediNodoCA(n);
    // A joint the assessment leaves out is not judged here either: folding
    // its record would give the pass of blocks no check of this run filled.
    RichiediNodoValutato(r);
    RichiediStatiLimiteNodi(r);
    auto& g = n.GerRes;
    const auto& cod = r.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const int classe = cod.ClasseDuttilita;
    // Only a dissipative frame with a column above and below the node asks
    // for the hierarchy: the roof, a non-dissipative structure and an
    // existing building under assessment (whose members are as built) do
    // not.
    if (!checkdata::PreferenzeVerifiche().Varie.Gerarchia_Resistenze_Verifica || (classe != 1 && classe != 2) ||
        checkdata::ValutazionePGAModello(r.Modello) ||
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
    // A composite column's moments are its section's at the end over the
    // node; a concrete column's the least its check found over the end's
    // axial force. The largest, which its record keeps for its shear, would
    // credit the node with a strength the column lacks at the axial force
    // of another combination: without the least the node is not passed.
    const auto momenti = [&](int glob, bool testa) {
        const auto& c = colonna(glob);
        if (c.Composta)
            return MomentiColonnaCompostaNodi(c, glob, testa, r.Modello);
        if (!c.MRMinimi)
            throw vantor::EMovra("Momenti resistenti minimi del pilastro " + std::to_string(glob) +
                                 " nell'intervallo dello sforzo normale non disponibili (verifica dei pilastri "
                                 "precedente o non più valida): ripetere la verifica dei pilastri");
        return *c.MRMinimi;
    };
    const auto inf = momenti(n.NumPilInf, true);
    const auto sup = momenti(n.NumPilSup, false);
    // The column below meets the node with its head, the one above with its
    // foot; beams along X bend the columns about their y axis.
    auto minimo = [](float x, float y) { return std::min(std::fabs(double(x)), std::fabs(double(y))); };
    TGerarchiaNodoDirIn x, y;
    x.McInf = minimo(inf[6], inf[7]);
    x.McSup = minimo(sup[2], sup[3]);
    y.McInf = minimo(inf[4], inf[5]);
    y.McSup = minimo(sup[0], sup[1]);
    x.Travi.A = TraveDelNodo(n, n.TraQuad1, *a, r.Modello, nullptr);
    x.Travi.B = TraveDelNodo(n, n.TraQuad3, *a, r.Modello, nullptr);
    y.Travi.A = TraveDelNodo(n, n.TraQuad2, *a, r.Modello, nullptr);
    y.Travi.B = TraveDelNodo(n, n.TraQuad4, *a, r.Modello, nullptr);
    const auto o = VerificaGerarchiaNodo(GammaRdGerarchiaNodo(cod.Normativa, classe), x, y);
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
    // The columns were designed for the hierarchy and still fall short:
    // which column, by how much, and whether its own design gave up.
    if (!o.Verificata && g.Eseguito) {
        const struct {
            const TGerarchiaNodoDirOut* d;
            double richiesto, sotto, sopra;
            const char* nome;
        } dirs[2] = {{&o.X, std::fabs(double(g.MomMaxz)), x.McInf, x.McSup, "X"},
                     {&o.Y, std::fabs(double(g.MomMaxy)), y.McInf, y.McSup, "Y"}};
        for (const auto& d : dirs) {
            if (!d.d->Eseguita || std::min(d.d->Rapporto1, d.d->Rapporto2) >= 1.0)
                continue;
            std::string t = "Gerarchia delle resistenze in direzione " + std::string(d.nome) +
                            ": i pilastri, progettati perché ciascuno dia al nodo " + NumeroNodi(d.richiesto) +
                            " daN·cm, danno " + NumeroNodi(d.sotto) + " daN·cm (pilastro " +
                            std::to_string(n.NumPilInf) + ", sotto) e " + NumeroNodi(d.sopra) + " daN·cm (pilastro " +
                            std::to_string(n.NumPilSup) + ", sopra)";
            std::string falliti;
            for (const int glob : {int(n.NumPilInf), int(n.NumPilSup)})
                if (colonna(glob).FlessioneFallita)
                    falliti += (falliti.empty() ? "" : ", ") + std::to_string(glob);
            t += falliti.empty()
                     ? ": le barre dei pilastri non sono progettate per questa gerarchia (barre date, o verifica dei "
                       "pilastri precedente al suo progetto): ripetere la verifica dei pilastri."
                     : ": il progetto a pressoflessione del pilastro " + falliti +
                           " non è riuscito entro i limiti delle preferenze (si veda la sua verifica).";
            r.Messaggi.push_back(t);
        }
    }
    const bool ok = n.EsitoVerifiche();
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

bool EsitoNodoStrutturale(checkdata::TNodoStru& n, TRisorseVerifica& r)
{
    // A steel node under assessment: its joints' outcome stands.
    if (n.Mater() == checkdata::MatAcciaio && checkdata::ValutazionePGAModello(r.Modello) &&
        VerificatoreUnioniAcciaioPGA()) {
        if (n.EsitoVerifica == checkdata::EV_None)
            throw ENonVerificabile("unioni in acciaio del nodo non verificate");
        return n.EsitoVerifica == checkdata::EV_OK;
    }
    RichiediNodoCA(n);
    RichiediNodoValutato(r);
    const bool ok = n.EsitoVerifiche();
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

void RegistraVerificatoriNodi(TRegistroVerificatori& reg)
{
    reg.RegistraNodo(TTipoFaseVerifica::FaseGerResPro, ProgettaGerarchiaNodoModello);
    reg.RegistraNodo(TTipoFaseVerifica::FaseVerNodiStru, VerificaNodoStrutturaleModello);
    reg.RegistraNodo(TTipoFaseVerifica::FaseGerResVer, VerificaGerarchiaNodoModello);
    reg.RegistraNodo(TTipoFaseVerifica::FaseVerNodiEsitoGlob, EsitoNodoStrutturale);
}

// ---------------------------------------------------------------------------
// Messages.

void VisualizzaErroriNodoStru(const checkdata::TNodoStru& n, TGiornaleVerifiche& g)
{
    const auto& b = n.Confinamento_Slu;
    if (n.Mater() == checkdata::MatAcciaio) {
        // The stored steel joints checked under assessment.
        if (b.Eseguita && b.CoeffSic_X > 1)
            g.VisualizzaErrore("Unioni in acciaio non verificate: rapporto sollecitazione/resistenza = " +
                                   NumeroNodi(b.CoeffSic_X) + " (unione tipo " + std::to_string(+b.CodErr) + ").",
                               ColoreGiornaleErrore);
        return;
    }
    if (b.Eseguita) {
        // An existing joint (no joint stirrups designed): the principal
        // stresses of each direction.
        if (b.Arm.fi == 0 && b.Arm.Inter == 0) {
            const struct {
                uint8_t codice;
                float rapporto;
                const char* dir;
                int32_t comb;
            } es[4] = {{b.Arm.CodeSnt_X, b.Arm.SigNt_X, "X", b.Arm.NumCombVerX},
                       {b.Arm.CodeSnt_Y, b.Arm.SigNt_Y, "Y", b.Arm.NumCombVerY},
                       {b.Cls.CodeSnc_X, b.Cls.SigNc_X, "X", b.Cls.NumCombVerX},
                       {b.Cls.CodeSnc_Y, b.Cls.SigNc_Y, "Y", b.Cls.NumCombVerY}};
            for (const auto& x : es) {
                if (x.codice == 0)
                    continue;
                std::string t;
                DescrizioneErroreNodo(x.codice, t);
                g.VisualizzaErrore(t + " Direzione " + x.dir + ": resistenza/tensione principale = " +
                                       NumeroNodi(x.rapporto) + " (taglio nel nodo X = " + NumeroNodi(b.Cls.Rx) +
                                       " daN, Y = " + NumeroNodi(b.Cls.Ry) + " daN)" +
                                       (x.comb > 0 ? ", caso di carico " + std::to_string(x.comb) : std::string()) +
                                       ".",
                                   ColoreGiornaleErrore);
            }
        }
        for (uint8_t c : {b.Arm.CodeSnt_X, b.Cls.CodeSnc_X}) {
            if (c == 0 || (b.Arm.fi == 0 && b.Arm.Inter == 0))
                continue;
            std::string t;
            DescrizioneErroreNodo(c, t);
            // The combination of the axial force of the column above that
            // governs: its least for the ties, its greatest for the strut.
            auto combinazione = [&](int32_t k, const char* quale) {
                if (n.NumPilSup <= 0)
                    return std::string(", senza pilastro superiore (sforzo normale nullo)");
                return k > 0 ? std::string(", sforzo normale ") + quale +
                                   " del pilastro superiore nella combinazione SLV " + std::to_string(k)
                             : std::string();
            };
            if (c == ErroreNodoTrazione || c == ErroreNodoStaffe) {
                const auto sp = checkdata::StaffeNodoProgettate(n);
                t += " Staffe nel nodo Ø" + std::to_string(b.Arm.fi) + "/" + std::to_string(std::lround(b.Arm.Inter)) +
                     " mm" +
                     (sp ? " con " + std::to_string(sp->BracciX) + " bracci in X e " + std::to_string(sp->BracciY) +
                               " in Y"
                         : std::string()) +
                     ": fornite/richieste = " + NumeroNodi(b.Arm.SigNt_X) +
                     combinazione(b.Arm.NumCombVerX, "minimo") + ".";
                // Why the design stopped: the limits it met.
                if (c == ErroreNodoStaffe && sp) {
                    std::string m = MotivoStaffeNodo(*sp, b.Arm.fi, b.Arm.Inter);
                    m[0] = 'S';
                    t += " " + m;
                }
            } else if (c == ErroreNodoCompressione)
                t += " Resistenza/Vjbd = " + NumeroNodi(b.Cls.SigNc_X) + " (Vjbd X = " + NumeroNodi(b.Cls.Rx) +
                     " daN, Y = " + NumeroNodi(b.Cls.Ry) + " daN)" + combinazione(b.Cls.NumCombVerX, "massimo") + ".";
            g.VisualizzaErrore(t.empty() ? "Verifica del nodo non superata (codice " + std::to_string(c) + ")." : t,
                               ColoreGiornaleErrore);
        }
        // A new joint keeps its column's intermediate bars in the Y tie
        // code (the Eurocodes' high ductility).
        if (b.Arm.CodeSnt_Y == ErroreNodoBarreNonVerificabili && !(b.Arm.fi == 0 && b.Arm.Inter == 0))
            g.VisualizzaErrore(std::string(TestoBarreVerticaliNonVerificabiliNodo) + ".", ColoreGiornaleErrore);
        else if (b.Arm.CodeSnt_Y != 0 && b.Arm.CodeSnt_Y != ErroreNodoBarreLato && !(b.Arm.fi == 0 && b.Arm.Inter == 0))
            g.VisualizzaErrore(std::string(TestoBarreVerticaliNodo) + " Presenti/richieste = " +
                                   NumeroNodi(b.Arm.SigNt_Y) + ".",
                               ColoreGiornaleErrore);
        if (b.Cls.CodeSnc_Y == ErroreNodoBarreLato && !(b.Arm.fi == 0 && b.Arm.Inter == 0))
            g.VisualizzaErrore(TestoBarreLatoNodo, ColoreGiornaleErrore);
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
