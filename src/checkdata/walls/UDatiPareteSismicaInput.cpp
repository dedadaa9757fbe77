// Design input of a reinforced-concrete seismic wall from the model.
#include "checkdata/walls/UDatiPareteSismicaInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/walls/UGeometriaPareteSismica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

// The match is exact and case-sensitive, so "b450c" or an empty name falls through to 4, the value
// AV_TipoAcciaio also starts with. GeneraDatiPareteSismica passes in the vertical steel's grade
// name under the model's code.
uint8_t CodiceTipoAcciaioParete(const std::string& grado)
{
    if (grado == "FeB22K") return 0;
    if (grado == "FeB32K") return 1;
    if (grado == "FeB38K") return 2;
    if (grado == "FeB44K" || grado == "B450C" || grado == "B450A") return 3;
    return 4;
}

namespace {

// The wall record of piece `i` (1-based) of the check record.
nubrel::TMur MuroPezzo(const nubrel::TInputMovra& m, const TParete& p, int i, int& piano)
{
    // Slot 0 of Id is not a piece: with Id of size 4 the valid indices are 1 to 3. An empty Id
    // refuses every index, since even 1 is not below its size.
    if (i < 1 || i >= static_cast<int>(p.Elem.Id.size()))
        vantor::LanciaRangeError(i, 1, static_cast<int>(p.Elem.Id.size()) - 1);
    int num = 0;
    return m.Muri.getMuroGlob(p.Elem.Id[static_cast<std::size_t>(i)].Glob, piano, num);
}

// Guards a material number before it is used to look up the concrete in the model's archive; both
// 1 and 10 are accepted.
void ControllaNumero(int n)
{
    if (n < 1 || n > 10)
        vantor::LanciaRangeError(n, 1, 10);
}

} // namespace

// GeneraDatiPareteSismica does not call this function: it reads the member of the same name on the
// model's EditorTipologieDAN.
TDatiDAN getTipoDefault() { return vantor::DatiDANPredefiniti(); }

TPeriodiParete PeriodiDaCalcolo(corlin::TDatiCalcoloSEF& calcolo, int tipoVerifica)
{
    // The range is checked while the value is still an int, because the cast below would no longer
    // show that the caller's number was out of range.
    if (tipoVerifica < 0 || tipoVerifica > 255)
        vantor::LanciaRangeError(tipoVerifica, 0, 255);
    // The two pairs serve different readers: T1 and T2 give the spectrum ordinate in
    // SpettroParete, T1Slv and T2Slv go into the seismic data for the ductility check. The second
    // query therefore uses kind 0 whatever the caller asked for.
    TPeriodiParete t;
    calcolo.getPrimiPeriodi(static_cast<corlin::TTipoVerifica>(tipoVerifica), t.T1, t.T2);
    calcolo.getPrimiPeriodi(0, t.T1Slv, t.T2Slv);
    return t;
}

TSpettroParete SpettroParete(const nubrel::TInputMovra& m, double xi, double yi, double xf, double yf, double T1,
                             double T2)
{
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    // Elastic spectra (the shear of ductile walls compares elastic
    // ordinates), with the model's damping; SLV first.
    m.DatiGenModello.getValoriSpettro(false, true, corlin::agrav, spettri, dm);
    const auto& slv = spettri[0];
    TSpettroParete r;
    r.Se_Tc = static_cast<float>(slv.Sa(slv.TCOrizz));
    // The isolators' damping is put on a copy, so the corner-period ordinate above and the shared
    // spectrum keep the ordinary Eta.
    auto s1 = slv;
    if (m.GestioneAste.presenzaIsolatori(m.EditorTipologie))
        s1.Eta = s1.EtaIsolatori;
    // An ellipse needs two positive axes. When a period is missing the larger one is used instead:
    // T1 = 0.4 with T2 = 0 gives 0.4, and two zeros give the ordinate at period 0.
    const double T = T1 > 0 && T2 > 0 ? RaggioEllisse(xi, yi, xf, yf, T1, T2) : std::max(T1, T2);
    r.Se_T1 = static_cast<float>(s1.Sa(T));
    return r;
}

namespace {

// Depth of a section type (the height of its outline), 0 without a type.
double AltezzaSezioneTipo(const nubrel::TInputMovra& m, int tipo)
{
    // Type numbers are 1-based and 0 means no type, so the number is tested before it indexes the
    // archive.
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return 0;
    const auto anelli = vantor2::VerticiSezione(m.EditorTipologie.Tipologia(tipo));
    if (anelli.empty() || anelli[0].empty())
        return 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Only the first ring is measured, so further rings do not affect the depth. An outline from y
    // = -10 to y = 50 gives 60.
    vantor::Libreriag::ingombroPol(anelli[0], xmin, xmax, ymin, ymax);
    return ymax - ymin;
}

// Either flag is enough to make the panel a foundation. CercaFondazioneParete compares the result
// with its `fondazione` argument, so the same test also selects the panels that are not
// foundations.
bool MagliaDiFondazione(const nubrel::TSol& s) { return s.PlateaFondazione != 0 || s.SuTerreno != 0; }

// Stirrup diameter (mm) of span record n - 1 when it is a concrete span
// checked for shear, else 0.
uint8_t StaffeCampata(int n, bool campateAperto)
{
    auto c = std::make_unique<TCampata>();
    // The file is opened and closed here only when the caller does not already hold it open;
    // closing a file the caller opened would break the caller's later reads.
    if (!campateAperto)
        TCampata::FileApri(false);
    try {
        c->FileRead(n - 1);
    } catch (...) {
        // A failed read must not leave the file open, so it is closed before the error is passed
        // on, again only if it was opened here.
        if (!campateAperto)
            TCampata::FileChiudi();
        throw;
    }
    if (!campateAperto)
        TCampata::FileChiudi();
    if (c->Mater != MatCA || c->eSer())
        return 0;
    const auto t = c->Mat_CA.Taglio(0);
    if (!t.Bool(TCampataTaglioSLU::Eseguita))
        return 0;
    return t.B(TCampataTaglioSLU::Staffe + 640); // the stirrups' diameter in their block
}

} // namespace

// Results accumulate in `g` over all the pieces, so it must arrive with its defaults: H_Fond at
// FLT_MAX for the minimum and Fi_Staffa_Fond at 0 for the maximum. When nothing matches, `g` is
// left untouched, which lets the caller run a second search on the same record.
void CercaFondazioneParete(const nubrel::TInputMovra& m, const TParete& p, bool fondazione, bool campateAperto,
                           TGeomPareteSismica& g)
{
    for (int i = 1; i <= p.Elem.Conta(); ++i) {
        int s = 0;
        const nubrel::TMur w = MuroPezzo(m, p, i, s);
        const int sotto = s - 1, f1 = w.Filo1, f2 = w.Filo2;
        // A piece on storey 0 has no storey below to search.
        if (sotto < 0)
            continue;
        // A beam on the line in the storey below.
        const int t = m.Travi.getNumTraveFF(f1, f2, sotto);
        if (t > 0) {
            const auto tr = m.Travi.getTrave(t, sotto);
            // Every piece of a beam split along the line, each with its own
            // type and span: the shallowest holds the wall's bars, the
            // largest stirrups are met by them.
            std::vector<std::pair<int, int>> pezzi; // type, span
            for (int n : m.AsteDellaTrave(sotto, t)) {
                const auto a = m.GestioneAste.getAsta1(sotto, n);
                // A piece without a section type of its own takes the type of the whole beam.
                pezzi.emplace_back(a.Sezione > 0 ? a.Sezione : tr.Sezione, a.Campata);
            }
            // A beam with no recorded pieces is still considered, through its own type. Span 0
            // means that no stirrups are looked up for it.
            if (pezzi.empty())
                pezzi.emplace_back(tr.Sezione, 0);
            for (const auto& [tipo, campata] : pezzi) {
                bool diFondazione = false;
                // The type number is checked before it is used as an index; a number outside the
                // archive counts as not a foundation.
                if (tipo >= 1 && tipo <= m.EditorTipologie.numTipologie()) {
                    const auto& sez = m.EditorTipologie.Tipologia(tipo);
                    diFondazione = sez.Fondazione || FormaTipologia(sez.Forma) == TFormaTipologia::Fondazione;
                }
                if (diFondazione != fondazione)
                    continue;
                // Depth takes the minimum and stirrups the maximum, independently of each other.
                // Two matching pieces 60 and 50 deep with 8 and 10 mm stirrups give H_Fond = 50
                // and Fi_Staffa_Fond = 10, even if the two values come from different pieces.
                g.H_Fond = std::min<float>(g.H_Fond, static_cast<float>(AltezzaSezioneTipo(m, tipo)));
                g.PresFond_Base = true;
                if (campata > 0)
                    g.Fi_Staffa_Fond = std::max<float>(g.Fi_Staffa_Fond, StaffeCampata(campata, campateAperto));
            }
            // A beam on the line settles this piece of the wall even when none of its own pieces
            // matched `fondazione`: plates are searched only where there is no beam.
            continue;
        }
        // A plate panel along the line, or one holding both its ends.
        bool trovata = false;
        // Side 1 is tried before side 0 and the first panel of the wanted kind ends the search.
        for (const int lato : {1, 0}) {
            const int n = m.SolaiPlatee.getNumMagliaFF(f1, f2, sotto, lato);
            if (n > 0 && MagliaDiFondazione(m.SolaiPlatee.getMaglia(n, sotto)) == fondazione) {
                g.PresFond_Base = true;
                g.H_Fond = m.SolaiPlatee.getSpessore(n, sotto);
                // A plate has no span record to read stirrups from, so a fixed 10 mm is used.
                g.Fi_Staffa_Fond = 10;
                trovata = true;
                break;
            }
        }
        if (trovata)
            continue;
        const auto a = m.FiliFissi.getFilo(f1), b = m.FiliFissi.getFilo(f2);
        // Reached only when no suitable panel runs along the line. The panels are tested in plan,
        // with Z dropped, and both ends of the wall piece must lie inside the same panel; one end
        // is not enough.
        for (int n = 1; n <= m.SolaiPlatee.numElementi(sotto); ++n) {
            vantor::TVetPointS pol;
            for (const auto& q : m.SolaiPlatee.getPoligono3D(n, sotto))
                pol.push_back({q.X, q.Y});
            const auto poligono = PoligonoDaPunti(pol);
            const auto dentro = [&](const nubrel::TFilo& f) {
                return vantor::Poligoni::In_Poligono(poligono.N, poligono.P, f.X, f.Y, 0.0001, 0.001, true);
            };
            if (dentro(a) && dentro(b) && MagliaDiFondazione(m.SolaiPlatee.getMaglia(n, sotto)) == fondazione) {
                g.PresFond_Base = true;
                g.H_Fond = m.SolaiPlatee.getSpessore(n, sotto);
                g.Fi_Staffa_Fond = 10;
            }
        }
    }
}

void ImpostaFattoreAncoraggio(TGeomPareteSismica& g, int diametri)
{
    // The test is made on the int, before the narrowing below: 300 stored in one byte would read
    // back as 44 diameters.
    if (diametri < kFattoreAncoraggioMinimo || diametri > kFattoreAncoraggioMassimo)
        throw vantor::EMovra("Fattore di ancoraggio delle barre della parete non valido: " + std::to_string(diametri) +
                             " diametri (ammessi da " + std::to_string(kFattoreAncoraggioMinimo) + " a " +
                             std::to_string(kFattoreAncoraggioMassimo) + ")");
    g.Factor_Fi_ProAncor = static_cast<uint8_t>(diametri);
}

// Builds the geometry and hands over to the overload below, whose parameters come in a different
// order. The geometry is a local here, so the geometry is computed before the anchorage factor is
// checked.
void GeneraDatiPareteSismica(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                             int tipoVerifica, const TPeriodiParete* periodi, ITagliSezionePareti* E,
                             TInputPSCA& out, bool campateAperto, int fattoreAncoraggio,
                             const TOpzioniDisegnoParete& disegno)
{
    TDatiPareteSismica geo;
    GeneraGeometriaPareteSismica(m, p, geo);
    GeneraDatiPareteSismica(m, pref, p, geo, tipoVerifica, E, fattoreAncoraggio, out, periodi, campateAperto,
                            disegno);
}

// General data and materials are set first, then the surroundings of the wall (what lies below and
// above it), then the preferences, and last one DIP entry per level. An error raised partway
// leaves `out` partly filled, so the caller should not use it after an exception.
void GeneraDatiPareteSismica(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                             const TDatiPareteSismica& geo, int tipoVerifica, ITagliSezionePareti* E,
                             int fattoreAncoraggio, TInputPSCA& out, const TPeriodiParete* periodi,
                             bool campateAperto, const TOpzioniDisegnoParete& disegno)
{
    // The reset lets the caller reuse `out`: the lists below are filled by appending, and the
    // searches for depths and heights start from the default extremes.
    out = TInputPSCA{};
    // Refused before anything is read: a bad factor fills nothing.
    ImpostaFattoreAncoraggio(out.Geom, fattoreAncoraggio);
    const auto& g = m.DatiGenModello;
    const auto& d = g.StrutturaDatiGenerali;
    const int b = p.PianoTerra;
    out.N_FiloFisso_Sx = p.Ni;
    out.N_FiloFisso_Dx = p.Nf;
    int pianoW1 = 0;
    const nubrel::TMur w1 = MuroPezzo(m, p, 1, pianoW1);

    // Fixed lines along the wall: its frame's for a seismic wall (the model's
    // walls keep no frame of their own: the check record's), else the ends
    // of its pieces.
    if (p.Sismica && p.Telaio > 0) {
        // The frame's lines are used only when the wall is seismic and has a frame number; in the
        // other case the nodes are read from index 1, as slot 0 is not a node.
        for (int f : m.Telai.getFili(p.Telaio))
            out.Vet_NumFF.push_back(f);
    } else {
        for (std::size_t i = 1; i < p.Elem.Nodi.size(); ++i)
            out.Vet_NumFF.push_back(p.Elem.Nodi[i]);
    }
    // The abscissae come from the first level alone and stay empty when the geometry has no
    // levels.
    if (!geo.Liv.empty())
        out.Vet_AscisseFF = geo.Liv.front().Ascisse;

    // Materials: the wall's concrete; the bar steels of the base storey's
    // wall preferences. A block-formwork type must be of kind 2; the model's
    // types carry no concrete or steel of their own, so the wall's concrete
    // and the preferences' steels serve for it too.
    if (w1.TipoMuraturaArmata != 0) {
        const auto& t = m.TipiMuraturaArmata.get_tipo(w1.TipoMuraturaArmata);
        if (t.Tipo != 2)
            throw vantor::EMovra("GeneraDatiPareteSismica caso non previsto");
        out.DGen.B_DURISOL = true;
        // This is a pointer into the model's archive, so the model must outlive `out`.
        out.DGen.Dt_DURISOL = &t;
    }
    ControllaNumero(w1.NumMateriale);
    int accO = 0, accV = 0;
    AcciaiArmaturaParete(pref, b, accO, accV);
    // The three materials are bound by reference because their addresses are stored in the Mat of
    // each level. Copies made here would leave those pointers dangling after the return.
    const vantor2::TMaterCls& cls = m.EditorMateriali.Cls(w1.NumMateriale);
    const vantor2::TMaterAcciaioArmature& armV = m.EditorMateriali.AcciaioArm(accV);
    const vantor2::TMaterAcciaioArmature& armO = m.EditorMateriali.AcciaioArm(accO);

    // Anything other than a design calculation counts as an assessment. The flag feeds the
    // dissipative regime, B_Chiamante_PGA and the choice of check preferences, which must agree.
    const bool valutazione = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    auto& dg = out.DGen;
    dg.ClasDutt = g.getCodiceDuttilita();
    dg.Normativa = d.Codici.Normativa;
    TDatiRegime reg;
    reg.ComportamentoDissipativo = d.Codici.ComportamentoDissipativo;
    reg.ClasseDuttilita = d.Codici.ClasseDuttilita;
    reg.CodiceNorma = d.Codici.Normativa;
    reg.Valutazione = valutazione;
    dg.ZonaSismica = RegimeDissipativoPiano(reg, b, true) > 0;
    // A model without behaviour factors (not seismic, or not yet set) would
    // give no ellipse: the wall is then designed elastically.
    dg.q_Factor = d.Sito.qX > 0 && d.Sito.qY > 0
                      ? FattoreStrutturaParete(p.Pi.X, p.Pi.Y, p.Pf.X, p.Pf.Y, d.Sito.qX, d.Sito.qY, p.Sismica, pref)
                      : 1.0f;
    // The model keeps no large-lightly-reinforced-walls choice: walls are
    // designed as ductile walls.
    dg.BGrandeParDebolmArm = false;
    dg.BPareteDuttile = true;
    dg.B_PareteSismica = p.Sismica;
    if (periodi) {
        const auto se = SpettroParete(m, p.Pi.X, p.Pi.Y, p.Pf.X, p.Pf.Y, periodi->T1, periodi->T2);
        dg.Se_Tc = se.Se_Tc;
        dg.Se_T1 = se.Se_T1;
    }
    dg.VarCor = d.Materiali.ClasseEsposizione;
    dg.DatiDAN = m.EditorTipologieDAN.getTipoDefault();
    dg.Coprif_DaDurabilita = d.Materiali.CopriferriDaDurabilita != 0;
    dg.BElemDiParAcc = p.PresTravAcc > 0;
    dg.B_Chiamante_PGA = valutazione;

    auto& ge = out.Geom;
    ge.Coprif = p.Cop;
    // One height per level, in the same order as the DIP entries filled at the end.
    for (const auto& l : geo.Liv)
        ge.VAltezze.push_back(l.Altezza);
    ge.Base = p.Luce;
    if (disegno.FerriDaFondazione)
        CercaFondazioneParete(m, p, true, campateAperto, ge);
    // The element below is only a fallback. A foundation search that found nothing has changed
    // nothing in `ge`, so this search starts from the default extremes too.
    if (!ge.PresFond_Base && disegno.FerriDaElementoSotto)
        CercaFondazioneParete(m, p, false, campateAperto, ge);
    {
        // What stands on the top of the record's highest pieces: a concrete
        // beam, or else a wall of the storey above (as high as its columns,
        // or the storey where it has none), into which the vertical bars
        // are lapped. The pieces of lower storeys have the record's own
        // panels above them. A seismic wall records no beam on its top.
        int alto = 0;
        // The highest storey must be known before any piece is examined, hence two passes. With
        // pieces on storeys 2, 3 and 3, only the last two are looked at in the second.
        for (int i = 1; i <= p.Elem.Conta(); ++i) {
            int s = 0;
            MuroPezzo(m, p, i, s);
            alto = std::max(alto, s);
        }
        for (int i = 1; i <= p.Elem.Conta(); ++i) {
            int s = 0;
            const nubrel::TMur w = MuroPezzo(m, p, i, s);
            if (s != alto)
                continue;
            const int t = p.Sismica ? 0 : m.Travi.getNumTraveFF(w.Filo1, w.Filo2, s);
            // Once a beam is found the wall above is not considered for this piece, even if the
            // beam's shape or material keeps it from setting H_TraveCA_Testa.
            if (t > 0) {
                const int tipo = m.Travi.getTrave(t, s).Sezione;
                if (tipo >= 1 && tipo <= m.EditorTipologie.numTipologie()) {
                    const auto& sez = m.EditorTipologie.Tipologia(tipo);
                    const TFormaTipologia f = FormaTipologia(sez.Forma);
                    // Only cross, rectangular and T sections of material type 0 that are not
                    // foundation types count; the deepest of them is kept.
                    if ((f == TFormaTipologia::aCroce || f == TFormaTipologia::Rettangolare ||
                         f == TFormaTipologia::aT) &&
                        !sez.Fondazione && sez.TipoMateriale == 0)
                        ge.H_TraveCA_Testa =
                            std::max<float>(ge.H_TraveCA_Testa, static_cast<float>(AltezzaSezioneTipo(m, tipo)));
                }
            } else if (s < m.Muri.numPiani() && m.Muri.getNumMuroFF(w.Filo1, w.Filo2, s + 1) > 0) {
                ge.B_PresPareteTesta = true;
                for (const int f : {w.Filo1, w.Filo2}) {
                    const auto pil = m.Pilastri.getPilastro(f, s + 1);
                    // The smallest height over both lines and all top pieces is kept: a column 300
                    // high on one line and none on the other, in a storey 320 high, give 300.
                    const float h = pil.Sezione > 0 ? pil.Altezza
                                                    : static_cast<float>(m.DatiGenModello.getAltezzaPiano(s + 1));
                    ge.H_PareteTesta = std::min(ge.H_PareteTesta, h);
                }
            }
        }
    }
    // The outlines and their concrete flags are assigned together and must stay paired. They are
    // stored in `out` because `geo` may be a local of the caller, as in the overload above.
    ge.Pol_ElemTraviSup = geo.TraT, ge.Pol_TraviSup_CA = geo.TraTMatCa;
    ge.Pol_ElemTraviInf = geo.TraP, ge.Pol_TraviInf_CA = geo.TraPMatCa;
    ge.Pol_ElemParSup = geo.ParT, ge.Pol_ElemParInf = geo.ParP;
    ge.Pol_Elem_Pil_SX = geo.PilS, ge.Pol_Pil_SX_CA = geo.PilSMatCa;
    ge.Pol_Elem_Pil_DX = geo.PilD, ge.Pol_Pil_DX_CA = geo.PilDMatCa;
    ge.Pol_Elem_CA_Pareti_SX = geo.ParS, ge.Pol_Elem_CA_Pareti_DX = geo.ParD;

    const int tipoPGA = valutazione ? 1 : 0;
    out.PrefVer = PreferenzeVerificaParete(pref, tipoPGA);
    // The code's bar rules give way when the concrete or either steel is
    // from tests.
    out.PrefCriP =
        PreferenzeCriteriParete(pref, m.EditorMateriali.CAEsistente(w1.NumMateriale, {accV, accO}));
    out.BEstentiArm_IntradossoFond = disegno.EstendiIntradossoFondazione;
    out.BNodoPiedeFondazione = p.NodoPiedeFondazione;
    {
        // The seismic data of the wall's normal direction.
        TDatiSismiciGenerali sg;
        sg.CodiceSismico = d.Sito.ZonaSismica;
        sg.qX = d.Sito.qX, sg.qY = d.Sito.qY;
        sg.FattoriX = {d.Sito.DatiQX.KR, d.Sito.DatiQX.KW, d.Sito.DatiQX.Manuale == 0};
        sg.FattoriY = {d.Sito.DatiQY.KR, d.Sito.DatiQY.KW, d.Sito.DatiQY.Manuale == 0};
        if (periodi)
            sg.T1 = periodi->T1Slv, sg.T2 = periodi->T2Slv;
        // The quarter turn takes the wall's direction to its normal: a wall lying at 30 degrees
        // passes 120.
        const double angolo = vantor::Libreriag::RotazD(p.Pi.X, p.Pi.Y, p.Pf.X, p.Pf.Y) + 90;
        // Without periods a null pointer is passed instead of seismic data with zero periods.
        out.DATIInVerDuttilita = DatiDuttilitaParete(p.NodoPiedeFondazione, periodi ? &sg : nullptr, angolo,
                                                     pref.Varie.TipoVerificaDuttilita);
    }
    // An inverted range stands for "no axial force yet". Without an envelope object nothing below
    // changes it, so a reader of NMin and NMax must expect NMin above NMax.
    out.DATIInVerDuttilita.NMin = FLT_MAX;
    out.DATIInVerDuttilita.NMax = -FLT_MAX;
    // An envelope object shared by several walls is prepared once; the test skips the work on
    // later calls. It must come before the loop, which reads the forces.
    if (E != nullptr && !E->CinematichePreparate())
        E->prepara_getFSC_tuttiCin();

    // 256 levels are still accepted, 257 are refused.
    if (geo.Liv.size() > 256)
        vantor::LanciaRangeError(static_cast<long long>(geo.Liv.size()), 0, 256);
    const bool spettroEl = SpettroElasticoParete(p.Sismica, pref);
    const auto& sle = pref.Sle.PareteCA;
    for (std::size_t j = 0; j < geo.Liv.size(); ++j) {
        const auto& liv = geo.Liv[j];
        // Must come before the front() calls below, which are undefined on an empty list.
        if (liv.VetElem.empty())
            vantor::LanciaRangeError(0, 1, 1);
        TDatiInp_Elem e;
        // NumImp is 0-based and equals the entry's position in DIP.
        e.NumImp = static_cast<int>(j);
        int pianoPrimo = 0;
        // The first piece of the level stands for the whole level: its thickness and the fck of
        // its concrete are used for all of it.
        const nubrel::TMur wl = MuroPezzo(m, p, liv.VetElem.front(), pianoPrimo);
        ControllaNumero(wl.NumMateriale);
        const double fck = m.EditorMateriali.Cls(wl.NumMateriale).fck;
        const double fyk = armV.fyk;
        auto& mt = e.Mat;
        mt.M_Arm_V = &armV, mt.M_Arm_O = &armO, mt.M_Cls = &cls;
        mt.NumCls = w1.NumMateriale, mt.NumArmV = accV;
        mt.M_CoeffOmo = static_cast<float>(d.Materiali.CoeffOmogeneizzazione);
        // Each limit is a coefficient of the serviceability preferences times a characteristic
        // strength: 0.60 with fck = 250 gives 150. The steel limits below work the same way on the
        // vertical bars' fyk.
        mt.M_SigmaLimiteCls_RR = static_cast<float>(sle.Rara.CoefTensLimCLS * fck);
        mt.M_SigmaLimiteCls_FF = static_cast<float>(sle.Freq.CoefTensLimCLS * fck);
        mt.M_SigmaLimiteCls_QP = static_cast<float>(sle.Perm.CoefTensLimCLS * fck);
        mt.M_SigmaLimiteAcciaio_RR = static_cast<float>(sle.Rara.CoefTensLimACC * fyk);
        mt.M_SigmaLimiteAcciaio_FF = static_cast<float>(sle.Freq.CoefTensLimACC * fyk);
        mt.M_SigmaLimiteAcciaio_QP = static_cast<float>(sle.Perm.CoefTensLimACC * fyk);
        mt.wklim_RR = sle.Rara.AmpiezzaMax, mt.wklim_FF = sle.Freq.AmpiezzaMax, mt.wklim_QP = sle.Perm.AmpiezzaMax;
        const std::string gradoV = armV.TipoDaNorm(dg.Normativa), gradoO = armO.TipoDaNorm(dg.Normativa);
        mt.AV_TipoAcciaio = CodiceTipoAcciaioParete(gradoV);
        // The modulus ratio of the concrete: steel over concrete modulus.
        mt.M_RappModElCls = cls.Ec > 0 ? armV.Es / cls.Ec : 0.0f;

        std::vector<int> piani;
        for (const int32_t v : liv.VetElem) {
            // MuroPezzo above has checked only the first piece; the others index Id directly here,
            // so each one needs its own check.
            if (v < 1 || v >= static_cast<int>(p.Elem.Id.size()))
                vantor::LanciaRangeError(v, 1, static_cast<int>(p.Elem.Id.size()) - 1);
            piani.push_back(p.Elem.Id[static_cast<std::size_t>(v)].LocPia);
        }
        e.PrefArm = PreferenzeArmaturaLivello(pref, piani, gradoV, gradoO);

        auto& go = e.Geo;
        go.Spess = wl.Spessore;
        for (const auto& f : liv.Fori)
            go.GeomForo.push_back({f.p, f.B, f.H, false});
        // The end columns and their lengths belong to the wall record, not to the level, so every
        // level receives the same values.
        go.BPil_CA_Sx = p.NatPilIn == 1;
        go.BPil_CA_Dx = p.NatPilFi == 1;
        go.Lung_PilSx = p.ConVerIn;
        go.Lung_Pil_Dx = p.ConVerFi;
        go.BPolRettangolare = liv.PolRett;
        go.Profilo_Sup = liv.Poligono;
        go.Rientro_Sez = liv.Trasla;
        e.PresTravAcc = p.PresTravAcc > 0;

        if (E != nullptr) {
            std::vector<int32_t> pianiSolver;
            for (const int32_t v : liv.VetElem) {
                int s = 0;
                // The solver's indices keep the order of the level's pieces. MuroPezzo is called
                // for the wall record alone; the storey it returns is not used.
                pianiSolver.push_back(MuroPezzo(m, p, v, s).IndiceSef[0]);
            }
            // Soll_S is this level's own, while DATIInVerDuttilita is one record passed on from
            // level to level.
            SollecitazioniLivelloPareteSismica(static_cast<int>(j), liv.Quota, liv.RifSol, pianiSolver, tipoVerifica,
                                               out.PrefVer, spettroEl, *E, e.Soll_S, out.DATIInVerDuttilita);
        }
        // The entry is moved, so `mt` and `go`, which refer into it, must not be used after this
        // line.
        out.DIP.push_back(std::move(e));
    }
}

} // namespace checkdata
