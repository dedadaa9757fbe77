// The joint model rebuilt from the building model: its section and plinth
// types, its nodes and members with their end pieces, angles and force
// envelopes at both ends, then the clean-up and the alignment of beams,
// bracing and columns.
//
// What the building model component gives in its own terms: a section's
// width and height are those of its outline; a plinth is a rectangle of its
// plan sizes; a member's rigid ends are its model end pieces, kept at every
// end (end code 2); the skip flag is the member "not modelled", which the
// solver leaves out.
#include <algorithm>
#include <cmath>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica3d.h"

namespace udf {

namespace {

int16_t Piccolo(long long v)
{
    if (v < -32768 || v > 32767)
        vantor::LanciaRangeError(v, -32768, 32767);
    return static_cast<int16_t>(v);
}

uint8_t Byte(long long v)
{
    if (v < 0 || v > 255)
        vantor::LanciaRangeError(v, 0, 255);
    return static_cast<uint8_t>(v);
}

} // namespace

void TUdf_Dati::ImportaSezioni()
{
    if (InputMovra == nullptr)
        throw vantor::EMovra("Modello della struttura non disponibile per le unioni di forza");
    const auto& m = *InputMovra;
    NumPiani = m.numPianiUsati();
    const auto& ed = m.EditorTipologie;
    Tipi.assign(static_cast<std::size_t>(ed.numTipologie()) + 1, {});
    for (int i = 1; i <= ed.numTipologie(); ++i) {
        const auto& s = ed.Tipologia(i);
        auto& t = Tipi[static_cast<std::size_t>(i)];
        t.Forma = static_cast<char>(s.Forma);
        t.Nome = t.Forma == 'S' || t.Forma == 'P' ? "Isolatore" : s.Nome;
        t.Ang = s.Angolo;
        t.Mater = s.TipoMateriale;
        t.NumMat = s.NumMateriale;
        if (t.Forma == 'M')
            t.Prof.Nome = s.Nome;
        // The model keeps a steel profile as the outline of an I or of an
        // angle: the designers and the recognition read it as that profile
        // (shape 2 an I, shape 1 an angle), its sizes in mm.
        if (t.Mater == 2 && (t.Forma == 'I' || t.Forma == 'L')) {
            auto& p = t.Prof;
            p.Forma = t.Forma == 'I' ? 2 : 1;
            p.Nome = s.Nome;
            p.b = s.D[1] * 10, p.H = s.D[2] * 10, p.tw = s.D[3] * 10, p.tf = s.D[4] * 10;
        }
        const auto v = ed.getVerticiSezione(i);
        t.Vertici = v;
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool primo = true;
        for (const auto& poligono : v)
            for (const auto& p : poligono) {
                x0 = primo ? p.X : std::min(x0, p.X), x1 = primo ? p.X : std::max(x1, p.X);
                y0 = primo ? p.Y : std::min(y0, p.Y), y1 = primo ? p.Y : std::max(y1, p.Y);
                primo = false;
            }
        t.B = x1 - x0;
        t.H = y1 - y0;
    }
    const auto& pl = m.EditorTipologiePlinti;
    TipiPlinti.assign(static_cast<std::size_t>(pl.numTipi()) + 1, {});
    for (int i = 1; i <= pl.numTipi(); ++i) {
        const auto& r = pl.getTipo(i);
        auto& t = TipiPlinti[static_cast<std::size_t>(i)];
        t.Tipo = 1;
        t.Bx = static_cast<int32_t>(std::lround(r.B));
        t.By = static_cast<int32_t>(std::lround(r.L));
        t.H = static_cast<int32_t>(std::lround(r.H));
        t.NumMatCls = r.NumMatCls;
        t.NumMatAcc = r.NumMatAcc;
    }
}

void TUdf_Dati::ImportaNodi()
{
    const auto& m = *InputMovra;
    const int n = m.GestioneNodi.getNumElemsGlob();
    NumNodi = 0;
    Nodi.assign(1, {});
    for (int g = 1; g <= n; ++g) {
        int piano = 0, num = 0;
        nubrel::TNodo r;
        m.GestioneNodi.getNodoGlob(g, piano, num, r);
        TUdf_Dati_Nodo d;
        d.Piano = Byte(piano);
        d.Num_Filo = Piccolo(num);
        d.Num_NodoGlo = Piccolo(g);
        d.Num_NodoSef = Piccolo(r.IndiceSef[0]);
        d.TipoIndiceSef = r.TipoIndiceSef[0];
        d.TipoIndiceSef2 = r.TipoIndiceSef[1];
        d.x = r.X, d.Y = r.Y, d.z = r.Z;
        const bool suFilo = num <= m.FiliFissi.numFili();
        d.Ang = suFilo ? static_cast<float>(m.FiliFissi.getFilo(num).Angolo) : 0;
        d.TipoF = 5;
        d.TipoElem = 0;
        d.Num_Telaio = suFilo ? Piccolo(num) : 0;
        if (!suFilo && r.AstaRif > 0) {
            const auto a = m.GestioneAste.getAsta1(piano, r.AstaRif);
            d.TipoElem = nubrel::AstaOrizzontale(a.TipoAsta) ? 21 : 0;
        }
        AggiungiNodo(d);
        AzzeraUnioneNodo(NumNodi);
    }
}

void TUdf_Dati::ImportaAste()
{
    const auto& m = *InputMovra;
    NumAste = 0;
    Aste.assign(1, {});
    EstremiModello.assign(1, {});
    const int n = m.GestioneAste.getNumElemsGlob();
    for (int i = 1; i <= n; ++i) {
        int piano = 0, num = 0;
        nubrel::TAstaMovra r;
        m.GestioneAste.getAstaGlob(i, piano, num, r);
        if (r.NonModellata != 0)
            continue;
        TUdf_Dati_Asta a;
        a.IndInp = Piccolo(i);
        a.IndSef = Piccolo(r.IndiceSef[0]);
        a.Noi = m.GestioneNodi.getIdGlobale(r.Piano1, r.Filo1);
        a.Nof = m.GestioneNodi.getIdGlobale(r.Piano2, r.Filo2);
        a.Tip = r.Sezione;
        if (a.Tip >= static_cast<int32_t>(Tipi.size()))
            vantor::LanciaRangeError(a.Tip, 0, static_cast<long long>(Tipi.size()) - 1);
        a.Piano = Byte(piano);
        a.NumAst = Piccolo(num);
        a.AstaOrigIF = Piccolo(i);
        a.ElemTrave = nubrel::AstaOrizzontale(r.TipoAsta);
        a.TipoElemMetallico = static_cast<uint8_t>(r.SottoTipo);
        const int32_t k = AggiungiAsta(a);
        auto& e = EstremiModello[static_cast<std::size_t>(k)];
        e = {r.LRigidaIni, r.LRigidaFin, 2, 2, 0};
        if (a.Tip >= 1) {
            ImportaConcioEstremiAsta(k, a.Noi);
            ImportaConcioEstremiAsta(k, a.Nof);
        }
        auto& d = Asta(k);
        double r1 = 0, r2 = 0;
        m.GestioneAste.getAngAsta(piano, num, r1, r2);
        d.RotAsse = static_cast<float>(r1);
        d.RotAsseV = static_cast<float>(r2);
        if (!d.ElemTrave)
            d.RotAsse = d.RotAsseV - 90;
        TUdf_Dati_SelezElemento_Asta s;
        s.Num = k;
        CaricaSollecitazioniAsta(0, s, true, false);
    }
}

TUdf_Dati_InvUdf TUdf_Dati::InviluppoAstaNodo(const TUdf_Dati_Asta& a, int32_t n, bool ampl,
                                             corlin::TPreparaDatiInviluppo* inviluppo, uint8_t tipo) const
{
    // The envelope of the limit state at node n along the solver's element
    // of the member the piece descends from.
    TUdf_Dati_InvUdf v;
    if (inviluppo == nullptr || a.IndSef < 1)
        return v;
    const auto& r = a.AstaOrig >= 1 ? Asta(a.AstaOrig) : a;
    const auto pos = [&](int32_t q) {
        const auto& p = this->Nodo(q);
        return vantor::TPoint3DS{p.x, p.Y, p.z};
    };
    const double l = vantor::Matematica3d::Distanza3D(pos(r.Noi), pos(r.Nof));
    double x = 0;
    const auto& nn = this->Nodo(n);
    if (nn.AstaAppartenenza == 0) {
        x = n == r.Noi ? 0 : l;
    } else {
        const auto& s2 = Asta(nn.AstaAppartenenza);
        const double ls = vantor::Matematica3d::Distanza3D(pos(s2.Noi), pos(s2.Nof));
        x = ls > 0 ? vantor::Matematica3d::Distanza3D(pos(n), pos(s2.Noi)) / ls * l : 0;
    }
    const std::vector<double> ascisse = {0, x};
    const auto d = inviluppo->GetDiagAsta(r.IndSef, tipo, 0, &ascisse, 1.0);
    const double f = ampl ? 1.3 : 1.0;
    const auto riempi = [&](const corlin::TSollAsta& q, TUdf_Dati_SollUdf& o) {
        o.N = static_cast<float>(q[3] * f);
        o.Mt = static_cast<float>(q[4] * f);
        o.M13 = static_cast<float>(q[5] * f);
        o.T13 = static_cast<float>(q[6] * f);
        o.M12 = static_cast<float>(q[7] * f);
        o.T12 = static_cast<float>(q[8] * f);
    };
    riempi(d.Max.Valori[1], v.p);
    riempi(d.Min.Valori[1], v.n);
    return v;
}

void TUdf_Dati::CaricaSollecitazioniAsta(int32_t Nodo, TUdf_Dati_SelezElemento_Asta& s, bool FlagForza,
                                         bool FlagCompletoRipristino)
{
    auto& a = Asta(s.Num);
    const auto inviluppo = [&](int32_t n, bool ampl) {
        return InviluppoAstaNodo(a, n, ampl, DatiInviluppo, TipoInviluppo);
    };
    if (FlagForza) {
        a.NiSoll = inviluppo(a.Noi, a.AmpSollEi);
        a.NfSoll = inviluppo(a.Nof, a.AmpSollEf);
        return;
    }
    if (this->Nodo(Nodo).AstaAppartenenza != 0 || FlagCompletoRipristino || (Nodo != a.Noi && Nodo != a.Nof))
        s.Soll = inviluppo(Nodo, Nodo == a.Noi ? a.AmpSollEi : a.AmpSollEf);
    else
        s.Soll = Nodo == a.Noi ? a.NiSoll : a.NfSoll;
}

void TUdf_Dati::LeggeArchivio(bool)
{
    NumGruppoUnione = -1;
    AzzeraVettoriUnioni();
    ImportaNodi();
    ImportaAste();
    EliminaPilastriAltezzaZero();
    EliminaNodiCoincidenti();
    CreaNuoviNodiSeNecessario();
    // The marking sees the members before the alignment shifts them.
    MarcaNodiConUnioniPossibili();
    AllineaTravi();
    AllineaPilastri();
    FlagModifiche = false;
}

} // namespace udf
