// The interaction domains of a checked concrete section, in slices: the
// N-M curve, the Mx-My curve at an axial force (a circle's as one
// resisting moment turned round), a column's section rebuilt from its
// record with the demand of its governing combination. A part of the
// element result pages (URisultatiElementi).
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/members/URisultatiElementi_Staffe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/sections/UDominiRottura.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/frames/UVerificatoriCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

namespace checks {

bool TDominioCA::Contiene(double x, double y) const
{
    // Even-odd rule, with points on an edge taken as inside.
    const std::size_t n = Punti.size();
    if (n < 3)
        return false;
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = Punti[i].X, yi = Punti[i].Y, xj = Punti[j].X, yj = Punti[j].Y;
        const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        const double scala = std::hypot(xj - xi, yj - yi) * std::max(std::hypot(x - xi, y - yi), 1.0);
        if (std::fabs(cross) <= 1e-9 * scala && x >= std::min(xi, xj) - 1e-9 && x <= std::max(xi, xj) + 1e-9 &&
            y >= std::min(yi, yj) - 1e-9 && y <= std::max(yi, yj) + 1e-9)
            return true;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

TDominioCA TSezioneVerificataCA::DominioNM(int nPunti) const
{
    return DominioNMSezioneCA(Sezione, Materiali, Normativa, NonDissipativo, nPunti);
}

TDominioCA DominioNMSezioneCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                              vantor::TNormativa norma, bool nonDissipativo, int nPunti)
{
    TDominioCA d;
    d.DominioNM = true;
    d.LabelAsseX = "N", d.UMAsseX = "daN", d.LabelAsseY = "M", d.UMAsseY = "daNm";
    d.Titolo = "Dominio";
    // The shared domain routine of the sections: the ultimate planes from
    // the axial limit in tension along one moment sign to the limit in
    // compression and back along the other; the uniform planes at the ends
    // act at the bars' centroid or at that of concrete and bars, off the
    // concrete centroid the moments are taken about.
    TVetPointD_L v;
    const int n = std::max(nPunti, 4);
    const auto e = CostruisciDomRott(norma, nonDissipativo, 1.0, m, 0.0, 0.0, sez, v, n);
    if (e.Esito != quarnet::EsitoSezioneOk || !(e.NMax > 0) || !(e.NMin < 0) ||
        v.size() != static_cast<std::size_t>(2 * n))
        throw vantor::EMovra("Sezione senza resistenza assiale: dominio non disponibile");
    // The routine runs the sagging branch back from compression; the window
    // goes round the other way, the sagging moments first. Both planes of a
    // sampled axial force stand at that force.
    const std::size_t nn = static_cast<std::size_t>(n);
    auto punto = [&](std::size_t k, std::size_t i) {
        const double N = i == 0 ? e.NMin
                         : i == nn ? e.NMax
                                   : e.NMin + (e.NMax - e.NMin) * (0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / n));
        d.Punti.push_back({N, v[k].Y / 100.0, v[k].Campo});
    };
    punto(0, 0);
    for (std::size_t i = 1; i < nn; ++i)
        punto(2 * nn - i, i);
    punto(nn, nn);
    for (std::size_t i = nn - 1; i >= 1; --i)
        punto(i, i);
    return d;
}

namespace {

// A slice at N exists only between the axial resistances in tension and in
// compression.
void ControllaNFettaDominioCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N)
{
    bool ok = false;
    double nc = 0, nt = 0, mr = 0, cs = 0;
    quarnet::VER_Sez_CA_TrazCompr(1.0, m.fcd, m.fyd, sez, ok, nc, mr, cs);
    quarnet::VER_Sez_CA_TrazCompr(-1.0, m.fcd, m.fyd, sez, ok, nt, mr, cs);
    if (!(N > nt && N < nc))
        throw vantor::EMovra("Sforzo normale fuori dalla resistenza assiale della sezione: dominio Mx-My non disponibile");
}

// A domain Mx-My at N, without its points (N checked within the section's
// axial resistance).
TDominioCA FettaMxMyCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N)
{
    TDominioCA d;
    d.DominioNM = false;
    d.LabelAsseX = "Mx", d.UMAsseX = "daNm", d.LabelAsseY = "My", d.UMAsseY = "daNm";
    d.Titolo = "Dominio";
    d.N = N;
    ControllaNFettaDominioCA(sez, m, N);
    return d;
}

// The ultimate plane of a circle at N under a moment along x, as its
// checker reads the resultant.
quarnet::TRisultatoDeviata PianoUltimoCircolareCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                                  double N)
{
    quarnet::TRisultatoDeviata r;
    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(N, 1.0e5, 0.0, m, sez, r);
    if (r.Esito != quarnet::EsitoSezioneOk)
        throw vantor::EMovra(std::string("Dominio della sezione circolare non disponibile: ") +
                             quarnet::TestoEsitoSezione(r.Esito));
    return r;
}

} // namespace

TDominioCA DominioMxMySezioneCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N,
                                int nPunti)
{
    TDominioCA d = FettaMxMyCA(sez, m, N);
    // The shared domain routine of the sections, the plain concrete of the
    // check and no added parts.
    TCalcestruzzoDominio cls;
    cls.fcd = m.fcd, cls.eps_c2 = m.eps_c2, cls.eps_cu = m.eps_cu;
    TVetPointD_L v;
    const auto esito = CAM_DominioRott_FC_Deviata(1.0, m, cls, N, 1.0e5, 0.0, sez, {}, std::max(nPunti, 8), v, false);
    if (esito.Esito != quarnet::EsitoSezioneOk || v.empty())
        throw vantor::EMovra("Sforzo normale fuori dalla resistenza della sezione: dominio non disponibile");
    for (const auto& p : v)
        d.Punti.push_back({p.X / 100.0, p.Y / 100.0, p.Campo});
    // In order of the moment's direction, so that the curve closes without crossing.
    std::sort(d.Punti.begin(), d.Punti.end(), [](const TPuntoDominioCA& a, const TPuntoDominioCA& b) {
        return std::atan2(a.Y, a.X) < std::atan2(b.Y, b.X);
    });
    return d;
}

TDominioCA DominioMxMyCircolareCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N,
                                  int nPunti)
{
    TDominioCA d = FettaMxMyCA(sez, m, N);
    // One strain plane, turned round: its field colours the whole circle.
    const auto r = PianoUltimoCircolareCA(sez, m, N);
    const double MR = std::hypot(r.MRx, r.MRy) / 100.0;
    nPunti = std::max(nPunti, 8);
    for (int i = 0; i < nPunti; ++i) {
        const double t = 2.0 * std::numbers::pi * i / nPunti;
        d.Punti.push_back({MR * std::cos(t), MR * std::sin(t), r.Campo});
    }
    d.Nota = "Sezione circolare: lo stesso momento resistente MRd = " + FormatoNumeroRisultato("%.2f", MR) +
             " daNm in ogni direzione, confrontato con il momento risultante.";
    return d;
}

double MomentoResistenteCircolareCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N)
{
    const auto r = PianoUltimoCircolareCA(sez, m, N);
    return std::hypot(r.MRx, r.MRy);
}

TSezioneVerificataCA SezioneColonnaCAVerificata(const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k)
{
    if (k < 0 || k > 2)
        vantor::LanciaRangeError(k, 0, 2);
    const auto& tipo = m.EditorTipologie.Tipologia(c.Tipologia);
    TInputProgettoPilastro ip;
    ip.Forma = FormaColonnaDaTipologia(tipo);
    // The checker checks every section with the bars of the middle one;
    // the domain takes its longitudinal bars, not its ties. A circle keeps
    // its count and diameter in the corner fields.
    TArmaturaPilastro arm;
    if (vantor2::FormaTipologia(ip.Forma.Forma) == vantor2::TFormaTipologia::Circolare) {
        const auto s = TArmInSezTrasv::Leggi(c.Mat_CA.PreFle(0).data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
        if (!(s.NumFerriA1 > 0 && s.DiamA1 > 0))
            throw vantor::EMovra("Armature della colonna non registrate: eseguire le verifiche");
        arm.NumCirc = s.NumFerriA1;
        arm.DiamCirc = s.DiamA1;
    } else {
        arm = ArmaturaColonnaCA(c);
    }
    arm.BracciIntermedi1 = arm.BracciIntermedi2 = 0;
    auto& pref = checkdata::PreferenzeVerifiche();
    if (c.Piano < 0 || c.Piano >= static_cast<int>(std::size(pref.Piano)))
        vantor::LanciaRangeError(c.Piano, 0, static_cast<long long>(std::size(pref.Piano)) - 1);
    const uint8_t dSt = pref.Piano[c.Piano].b[prefs::piano::Pil_CA_Sta_Fi_Min];
    ip.Copriferro = c.Cop > 0 ? c.Cop : 3;
    ip.DiamStaffe = static_cast<uint8_t>(dSt >= 6 && dSt <= 40 ? dSt : 8);
    // The bars lie inside the ties the check laid them in: those of its
    // record (given or designed), the storey's least only without them.
    if (const auto st = StaffeColonnaCA(c); st && st->Diametro >= 6 && st->Diametro <= 40)
        ip.DiamStaffe = static_cast<uint8_t>(std::lround(st->Diametro));
    // Bars found on site: the check took them at every limit state where
    // the survey puts them, inside the found ties and in their own steel;
    // the domain too.
    TFerriRilevati rilevati;
    const bool conRilevati = LeggiFerriRilevatiElemento(m, c.Aste, rilevati);
    if (conRilevati) {
        const bool circ = vantor2::FormaTipologia(ip.Forma.Forma) == vantor2::TFormaTipologia::Circolare;
        const float b = circ ? 2 * ip.Forma.Raggio : ip.Forma.B, h = circ ? b : ip.Forma.H;
        TGruppiFerriRilevati g;
        const auto rec = ColonnaDaFerriRilevati(rilevati, circ, b, ip.Forma.H,
                                                "del pilastro del filo " + std::to_string(c.Filo) + ", piano " +
                                                    std::to_string(c.Piano),
                                                &g);
        if (rilevati.DiamStaffe > 0)
            ip.DiamStaffe = rilevati.DiamStaffe;
        ip.Copriferro = CopriferroColonnaFerriRilevati(rilevati, AsseColonnaFerriRilevati(rilevati, circ, b, h, g),
                                                       static_cast<float>(rec.DiamA1));
    }
    TSezioneVerificataCA out;
    out.Sezione = SezionePilastroDaArmatura(ip, arm, ip.Copriferro);
    CentraSezionePilastro(out.Sezione);
    out.Materiali = MaterialiSezioneCA(m, c.Tipologia, c.Piano, true, conRilevati ? rilevati.Acciaio : 0).Slu;
    out.Circolare = vantor2::FormaTipologia(ip.Forma.Forma) == vantor2::TFormaTipologia::Circolare;
    // The column is checked in biaxial bending on the ultimate planes at
    // every ductility class (only its design keeps a non-dissipative
    // column within first yield): its domain is the ultimate one.
    out.Normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    out.NonDissipativo = false;
    return out;
}

TDominioCA DominioColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k)
{
    const auto s = SezioneColonnaCAVerificata(m, c, k);
    // The entry keeps N and the moments with the opposite sign (tension
    // positive).
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    const struct {
        float N, Mx, My, S;
    } e{-pf.Get<float>(o + MomRes::N), -pf.Get<float>(o + MomRes::Mx), -pf.Get<float>(o + MomRes::My),
        pf.Get<float>(o + MomRes::CoeffSic)};
    TDominioCA d;
    try {
        d = s.Circolare ? DominioMxMyCircolareCA(s.Sezione, s.Materiali, e.N)
                        : DominioMxMySezioneCA(s.Sezione, s.Materiali, e.N);
        d.Domanda = {e.Mx / 100.0, e.My / 100.0, 0};
    } catch (const vantor::EMovra&) {
        // An axial force beyond the section's: the N-M domain about x shows
        // how far outside the demand lies.
        d = s.DominioNM();
        d.Domanda = {e.N, e.Mx / 100.0, 0};
    }
    d.CoeffSic = e.S;
    static const char* const nomi[3] = {"piede", "mezzeria", "testa"};
    d.Titolo = std::string("Dominio Mx-My, sezione di ") + nomi[k];
    return d;
}

} // namespace checks
