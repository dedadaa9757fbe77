// The cross-laminated panel check input of a wall read from the model.
#include "checkdata/walls/UPreparaXlamInput.h"

#include <algorithm>
#include <cmath>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

std::string NomeElementoXlam(const std::string& testo)
{
    // The limit counts bytes; text of 20 bytes or fewer comes back unchanged.
    return testo.size() > 20 ? testo.substr(0, 20) : testo;
}

namespace {

TMaterialeLegnoVerifica LegnoDelModello(const nubrel::TInputMovra& m, int n)
{
    // Material numbers start at 1, so 0 is rejected here before either editor lookup uses it.
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(n, 1, vantor2::NumMaterialiPerTipo);
    TMaterialeLegnoVerifica t;
    // The record is built from two entries under the same number n, the general properties and the
    // timber classification, so both lookups must use one index.
    DefinisciLegnoUnione(m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, n),
                         m.EditorMateriali.ClassificazioneLegno(n), n, t);
    return t;
}

} // namespace

void CoefficientiAzioniXlam(const nubrel::TInputMovra& m, int piano, int gruppo, const std::vector<int>& tipi,
                            std::vector<TAzioneBase>& azioni)
{
    azioni = PreparaAzioniBaseVerificaAsta(m, piano, gruppo, tipi);
}

std::vector<int> ConteggiCombinazioniXlam(const nubrel::TDatiGen& g, const std::vector<int>& tipi, bool valutazione)
{
    std::vector<int> n;
    // The empty list totals zero in CombinazioniAzioniXlam, which then makes one combination per
    // base action. Otherwise the list has one entry per kind, in the order of tipi: 3 fixed and 2
    // user combinations give 5.
    if (valutazione)
        return n;
    for (int k : tipi)
        n.push_back(g.GetNumCombinazioniFisse(k) + g.getNumCombinazioniUtente(k));
    return n;
}

// Only the total of conteggi matters here: it chooses between the two ways of filling comb. How
// many combinations a kind really gets is decided by PreparaCombinazioniVerificaAsta.
void CombinazioniAzioniXlam(const nubrel::TInputMovra& m, int piano, const std::vector<int>& tipi,
                            const std::vector<int>& conteggi, const std::vector<TAzioneBase>& azioni,
                            std::vector<TCombinazioneAsta>& comb)
{
    comb.clear();
    const auto& g = m.DatiGenModello;
    const auto& d = g.StrutturaDatiGenerali;
    const vantor::TNormativa norma = d.Codici.Normativa;
    const bool valutazione = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    int totale = 0;
    for (int n : conteggi)
        totale += std::max(0, n);
    if (totale == 0) {
        // Each base action alone, at its load factor.
        if (azioni.size() > 300)
            vantor::LanciaRangeError(static_cast<long long>(azioni.size()), 0, 300);
        for (std::size_t i = 0; i < azioni.size(); ++i) {
            TCombinazioneAsta c;
            // All these combinations take the type of the first check kind, or of kind 0 when tipi
            // is empty.
            c.Tipo = TipoCombinazionePerVerifica(tipi.empty() ? 0 : tipi[0], norma, valutazione);
            c.Numero = static_cast<int16_t>(i + 1);
            // The index in Coeff is the position of the action in azioni, so that order must not
            // change afterwards. Only this coefficient is set; the others keep the record's
            // default.
            vantor::At(c.Coeff, i) = azioni[i].FattoreCarico;
            c.Durata = azioni[i].Durata;
            c.Nome = NomeElementoXlam(azioni[i].Nome);
            comb.push_back(c);
        }
        return;
    }
    // Declared outside the loop so that the calls for all kinds share it.
    TVetComb cache(nubrel::MaxPiani);
    for (int k : tipi) {
        std::vector<TCombinazioneAsta> parte;
        // Kinds are prepared one at a time so that j restarts and the name can carry the number
        // within the kind.
        PreparaCombinazioniVerificaAsta(g, piano, 2, cache, {k}, norma, valutazione, azioni, parte);
        for (std::size_t j = 0; j < parte.size(); ++j) {
            auto c = parte[j];
            c.Nome = NomeElementoXlam(getDescrTipoVerifica(k, norma) + " Comb." + std::to_string(j + 1));
            // Tested before the insertion: with 299 stored the 300th is still accepted, and with
            // 300 stored the error reports 301.
            if (comb.size() >= 300)
                vantor::LanciaRangeError(static_cast<long long>(comb.size() + 1), 1, 300);
            // Numero runs on across the kinds while the name restarts. If the first kind gives 5
            // combinations, the first of the second kind has Numero 6 but is named with Comb.1.
            c.Numero = static_cast<int16_t>(comb.size() + 1);
            comb.push_back(c);
        }
    }
}

// Everything in out is reset first, so callers set their own fields, such as destUso, after this
// call. The steps depend on each other: base actions come before combinations and mesh conditions,
// and the outline before openings and mesh.
void PreparaVerificaXlam(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TPannelloXlam& p,
                         IRisultatiPiastre* r, TXelpa_Verifiche_Input& out)
{
    out = TXelpa_Verifiche_Input{};
    const auto& tipo = m.TipiMuraturaArmata.get_tipo(p.TipoXlam);
    // Kind 5 is the cross-laminated one. At least one layer is required because lamina 1 is read
    // below for the panel's main timber.
    if (tipo.Tipo != 5 || tipo.Get_Xlam_NumStrati() < 1)
        vantor::LanciaRangeError(tipo.Tipo, 5, 5);
    const auto& g = m.DatiGenModello;
    const auto& d = g.StrutturaDatiGenerali;
    const vantor::TNormativa norma = d.Codici.Normativa;
    const bool valutazione = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;

    // Timber of the first lamina; the model's timber records hold no kmod
    // of their own (the check takes it from service class and duration) and
    // their partial factor is the one the check must use.
    out.mat = LegnoDelModello(m, tipo.Get_Xlam_Lam_NumMat(1));
    out.kModImposto = false;
    out.gammaConImposto = true;
    out.gammaCon = out.mat.GammaM;
    // The model's panels carry no service class: the general data's timber one.
    out.ClasseServ = std::max<uint8_t>(1, d.Materiali.ClasseServizioLegno);
    out.Normativa = static_cast<uint8_t>(CodiceNormaLegno(norma));
    out.NomeElem = NomeElementoXlam(p.Etichetta);
    const auto& x = pref.Xlam;
    out.STA_BXY = x.STA_BXY;
    out.STA_CalcBeta = 0;
    out.lim = {x.lim_VD_Istantanea, x.lim_VD_FinaleNetta, x.lim_VD_Finale};
    out.consideraResistenza = {static_cast<bool>(x.Res_R), static_cast<bool>(x.Res_F), static_cast<bool>(x.Res_P)};
    out.consideraDeformabilita = {static_cast<bool>(x.Def_R), static_cast<bool>(x.Def_F), static_cast<bool>(x.Def_P)};

    // The flags go in as resistance and deformation pairs per kind, unlike the two arrays above,
    // which group them by resistance and by deformability.
    const std::vector<int> tipi = TipiVerificaXlam(norma, pref.Sld.EseguiResistenza, x.Res_R, x.Def_R, x.Res_F,
                                                   x.Def_F, x.Res_P, x.Def_P);
    CoefficientiAzioniXlam(m, p.Piano, 2, tipi, out.AzBase);
    CombinazioniAzioniXlam(m, p.Piano, tipi, ConteggiCombinazioniXlam(g, tipi, valutazione), out.AzBase, out.comb);

    // Laminae are numbered from 1 in the panel type but stored from index 0 in Laminato.
    for (int i = 1; i <= tipo.Get_Xlam_NumStrati(); ++i) {
        TXelpa_Lamina l;
        l.spessore = tipo.Get_Xlam_Lam_Spess(i);
        l.orditura = tipo.Get_Xlam_Lam_Angolo(i);
        l.materiale = LegnoDelModello(m, tipo.Get_Xlam_Lam_NumMat(i));
        out.Laminato.push_back(l);
    }
    // The model's panel types give no board width: the narrowest board of
    // the usual panels, which gives the largest torsion at the crossings.
    out.bx = out.by = LarghezzaLamellaXlam;

    std::vector<TPuntoPiano> piano;
    for (const auto& q : p.Contorno)
        piano.push_back(p.Assi.InPiano(q));
    double minX = 0, minY = 0;
    // This call sets minX and minY, which the openings and the mesh reuse so that all three share
    // one origin.
    out.Geometria.ContornoEsterno = ContornoPannello(piano, minX, minY);
    for (const auto& f : p.Fori) {
        std::vector<TPuntoPiano> q;
        // Each opening is walked backwards, which reverses its turning direction: corners A, B, C,
        // D are stored as D, C, B, A. With minX 100, a corner at x 150 moves to 50.
        for (auto it = f.rbegin(); it != f.rend(); ++it)
            q.push_back({it->x - minX, it->y - minY});
        out.Geometria.Fori.push_back(BordoDaPoligono(q));
    }

    // Without results or a first plate the mesh stays empty, but everything else in out is already
    // filled.
    if (r == nullptr || p.PrimaPiastra < 1)
        return;
    // The results are expressed in this frame, so it must be set before MeshXlam reads any of
    // them.
    r->ImpostaPianoPannello(p.Assi);
    std::vector<TCondizioneXlam> cond;
    const auto valide = g.GetAzioniValide();
    for (std::size_t i = 0; i < out.AzBase.size(); ++i) {
        // Base actions and valid model actions are paired by position, so both lists must keep the
        // same order.
        const int k = vantor::At(valide, i);
        cond.push_back({out.AzBase[i].Nome, tipoAnalisiAzione(g, k) == 2, out.AzBase[i].Durata});
    }
    const TAssiPannello assi = p.Assi;
    out.Mesh = MeshXlam(*r, p.PrimaPiastra, cond, tipi, getDescrTipoVerifica(0, norma),
                        [&assi](const std::array<double, 3>& q) { return assi.InPiano(q); }, minX, minY);
}

void PreparaVerificaXlamParete(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                               IRisultatiPiastre* r, TXelpa_Verifiche_Input& out)
{
    out = TXelpa_Verifiche_Input{};
    // The first piece is read at index 1, so the list needs at least two entries.
    if (p.Elem.Id.size() < 2)
        vantor::LanciaRangeError(0, 1, 1);
    int piano = 0, num = 0;
    // The call also gives the storey and the wall's number in it, which the outline and opening
    // lookups below need.
    const nubrel::TMur w = m.Muri.getMuroGlob(p.Elem.Id[1].Glob, piano, num);
    TPannelloXlam q;
    q.Etichetta = "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." + std::to_string(p.Piano);
    q.Piano = piano;
    q.TipoXlam = w.TipoMuraturaArmata;
    // The wall's own plane: u along it from its first end, v up from its base.
    const double lung = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
    // A wall of zero length falls back to the model's x direction instead of dividing by zero.
    // From (0,0) to (300,400) the length is 500, giving cx 0.6 and cy 0.8.
    const double cx = lung > 0 ? (w.X2 - w.X1) / lung : 1.0, cy = lung > 0 ? (w.Y2 - w.Y1) / lung : 0.0;
    q.Assi.O = {w.X1, w.Y1, w.Z1};
    q.Assi.u = {cx, cy, 0};
    q.Assi.v = {0, 0, 1};
    // This is u x v, as the frame requires; with cx 0.6 and cy 0.8 it is (0.8, -0.6, 0).
    q.Assi.n = {cy, -cx, 0};
    // X runs along the wall and Y upwards: with the same direction, the point (100, 50) lies 60
    // and 80 from the first end in plan and 50 above Z1.
    for (const auto& v : m.Muri.getPoligono2D(num, piano))
        q.Contorno.push_back({w.X1 + cx * v.X, w.Y1 + cy * v.X, w.Z1 + v.Y});
    for (const auto& f : m.Muri.getForiIntContorno(num, piano)) {
        std::vector<TPuntoPiano> v;
        for (const auto& k : f)
            v.push_back({k.X, k.Y});
        q.Fori.push_back(v);
    }
    q.PrimaPiastra = w.IndiceSef[0];
    PreparaVerificaXlam(m, pref, q, r, out);
    // Set last, because the common preparation resets out and would bring back Xelpa_Generico.
    out.destUso = Xelpa_Parete;
}

void PreparaVerificaXlamPlatea(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, int piano, int num,
                               IRisultatiPiastre* r, TXelpa_Verifiche_Input& out)
{
    out = TXelpa_Verifiche_Input{};
    const auto& c = m.SolaiPlatee;
    const nubrel::TSol s = c.getMaglia(num, piano);
    TPannelloXlam q;
    q.Etichetta = "Platea " + std::to_string(num) + " p." + std::to_string(piano);
    q.Piano = piano;
    q.TipoXlam = s.TipoMuraturaArmata;
    for (const auto& v : c.getPoligono3D(num, piano))
        q.Contorno.push_back({v.X, v.Y, v.Z});
    // The frame is derived from the outline, so Contorno must be complete by now.
    q.Assi = AssiDaPoligono(q.Contorno);
    // The model's plate panels have no inner openings.
    q.PrimaPiastra = s.IndiceSef[0];
    PreparaVerificaXlam(m, pref, q, r, out);
    // Assigned after the common preparation for the same reason as in the wall version.
    out.destUso = Xelpa_Solaio;
}

} // namespace checkdata
