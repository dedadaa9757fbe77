// The timber joint designer's window on the example building made of
// GL24h 12 x 24 beams and columns, 20 kN of end shear on every beam and
// 10 kN of shear at every column's foot (pinned there): every
// joint designed with its first kind, the first one picked (or the row
// given as the first argument, designed again with the kind the second
// argument picks among its own). "controvento" as the first argument: a
// beam at the first beam end on a column turned into a brace rising at 45
// degrees in that beam's plane (1 500 daN of pull, 800 of thrust, 100 of
// shear; the beam's end shear in the plate's plane), that row picked.
// "piastra": a concrete plinth 150 x 150 x 60 cm under the column of line
// 1, its foot (10 kN of uplift, 50 kN of thrust) on the base plate with its
// anchors, that row picked. "scarpa": the column under the first beam end
// on a column made of concrete C25/30, 30 x 30, that beam's end (12 kN of
// shear, 3 kN of pull) in a shoe with its back plate anchored to the
// column's face, that row picked.
// "muro": at the middle node of storey 1 the column below and the other
// beams taken away, a concrete wall 30 cm thick on the node's line either
// side across the first beam left there and over it on storey 2: the beam's
// plate anchored to the wall's face, that row picked ("muro 9": in a shoe,
// "muro 19": in a socket, each back plate anchored there; "muro 11": the
// wall on storey 1 only, its top at the node, the beam bearing on it with
// 3 kN of pull, its seat plate anchored to the top). "estremi": the first
// beam end on a column rising 50 cm to its far end, every joint designed
// and saved with the members' ends written back into the joint model and
// its joints' file; the steel joints' window opened on that model at the
// node, its view showing the beams cut at the column's faces.
// "precedente": every joint designed and kept, the file then written back
// as an older program wrote it (no word on whether each was designed):
// the window opened on it, every row to be checked. The
// designer's folder is a temporary one, removed on leaving.
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "modules/udf/UDF_FileUnioni.h"
#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "modules/udf/ui/UDF_FinestraUnioniLegno.h"
#include "modules/udf/ui/UDF_MainForm.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& gl = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    gl.Nome = "GL24h";
    gl.fk = 240;
    gl.E = 115000;
    gl.PesoSpecifico = 420;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Legno 12x24";
    s.TipoMateriale = 3;
    s.NumMateriale = 1;
    s.D[1] = 12;
    s.D[2] = 24;
    const int tipo = m.AggiungiTipologia(s);
    for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            m.GestioneAste.setTipSezione(p, n, tipo);
    const std::string modo = argc > 1 ? argv[1] : "";
    const bool piastra = modo == "piastra", scarpa = modo == "scarpa", muro = modo == "muro";
    if (scarpa || muro)
        m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    if (piastra) {
        vantor2::TTipologiaPlinti tp;
        tp.Nome = "Plinto 150x150";
        tp.NumMatCls = 1;
        tp.NumMatAcc = 1;
        tp.B = 150, tp.L = 150, tp.H = 60;
        nubrel::TPlinto pl;
        pl.Tipo = m.EditorTipologiePlinti.Aggiungi(tp);
        m.ImpostaPlinto(1, 0, pl);
    }
    udf::TUdf_Dati d({}, "esempio", &m, nullptr, nullptr);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        if (d.Asta(i).ElemTrave)
            d.Asta(i).NiSoll.p.T12 = d.Asta(i).NfSoll.p.T12 = 2000;
        else
            d.Asta(i).NiSoll.p.T12 = 1000;
    const bool controvento = modo == "controvento";
    const bool proprio = controvento || piastra || scarpa || muro;
    int riga = argc > 1 && !proprio ? std::atoi(argv[1]) : 0;
    udf::TEnumUnioni tipoScelto = udf::UNI_none;
    if (scarpa) {
        auto pos = udf::PosizioniUnioniLegno(d);
        const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
        if (p != pos.end()) {
            auto t = d.Tipo(d.Asta(p->Supporto).Tip);
            t.Mater = 0, t.NumMat = 1, t.B = t.H = 30;
            d.Tipi.push_back(t);
            // The column above as well: the face runs on over the node.
            for (int32_t i = 1; i <= d.NumAste; ++i) {
                auto& c = d.Asta(i);
                if (i == p->Supporto || (!c.ElemTrave && (c.Noi == p->Nodo || c.Nof == p->Nodo)))
                    c.Tip = static_cast<int16_t>(d.Tipi.size() - 1);
            }
            auto& a = d.Asta(p->Asta);
            auto& st = a.Noi == p->Nodo ? a.NiSoll : a.NfSoll;
            st.p.N = 300, st.n.N = -200, st.p.T12 = 1200;
            const auto q = udf::PosizioniUnioniLegno(d);
            for (int k = 0; k < static_cast<int>(q.size()); ++k)
                if (q[k].Nodo == p->Nodo && q[k].Asta == p->Asta)
                    riga = k;
            tipoScelto = udf::UNI_UdfLE_09;
        }
    }
    if (muro) {
        const bool testa = argc > 2 && std::atoi(argv[2]) == 11;
        // The middle node of storey 1: four beams, a column below and above.
        int32_t nodo = 0;
        for (int32_t n = 1; n <= d.NumNodi && !nodo; ++n) {
            int travi = 0;
            for (int32_t i = 1; i <= d.NumAste; ++i)
                travi += d.Asta(i).ElemTrave && (d.Asta(i).Noi == n || d.Asta(i).Nof == n);
            if (travi == 4 && d.Nodo(n).Piano == 1)
                nodo = n;
        }
        int32_t trave = 0;
        for (int32_t i = 1; i <= d.NumAste && nodo; ++i) {
            auto& c = d.Asta(i);
            if (c.Noi != nodo && c.Nof != nodo)
                continue;
            if (c.ElemTrave && !trave)
                trave = i;
            else if (c.ElemTrave || d.Nodo(c.Noi == nodo ? c.Nof : c.Noi).z < d.Nodo(nodo).z)
                c.AstaSost = true;
        }
        if (trave) {
            const auto& n = d.Nodo(nodo);
            const auto& a = d.Asta(trave);
            const auto& o = d.Nodo(a.Noi == nodo ? a.Nof : a.Noi);
            const auto f = m.FiliFissi.getFilo(n.Num_Filo);
            for (int k = 1; k <= m.FiliFissi.numFili(); ++k) {
                const auto g = m.FiliFissi.getFilo(k);
                const double wx = g.X - f.X, wy = g.Y - f.Y, l = std::hypot(wx, wy);
                if (k != n.Num_Filo && l < 600 && std::abs(wx * (o.x - n.x) + wy * (o.Y - n.Y)) < 1e-3 * l) {
                    m.InserisciMuro(n.Num_Filo, k, 1, 30, 0, 1);
                    if (!testa)
                        m.InserisciMuro(n.Num_Filo, k, 2, 30, 0, 1);
                }
            }
            if (testa) {
                auto& b = d.Asta(trave);
                auto& st = b.Noi == nodo ? b.NiSoll : b.NfSoll;
                st.p.N = 300, st.n.N = -200;
            }
            const auto q = udf::PosizioniUnioniLegno(d);
            for (int k = 0; k < static_cast<int>(q.size()); ++k)
                if (q[k].Nodo == nodo && q[k].Asta == trave)
                    riga = k;
            if (argc > 2)
                tipoScelto = udf::UnioneLE(std::atoi(argv[2]));
        }
    }
    if (piastra) {
        const auto pos = udf::PosizioniUnioniLegno(d);
        for (int k = 0; k < static_cast<int>(pos.size()); ++k)
            if (pos[k].Base && pos[k].Plinto > 0) {
                riga = k;
                auto& a = d.Asta(pos[k].Asta);
                auto& st = a.Noi == pos[k].Nodo ? a.NiSoll : a.NfSoll;
                st.p.N = 1000, st.n.N = -5000;
            }
    }
    if (controvento) {
        const auto pos = udf::PosizioniUnioniLegno(d);
        const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
            return std::find(x.Tipi.begin(), x.Tipi.end(), udf::UNI_UdfLE_01) != x.Tipi.end();
        });
        int32_t c = 0;
        for (int32_t i = 1; p != pos.end() && i <= d.NumAste && !c; ++i) {
            const auto& a = d.Asta(i);
            if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
                i != p->Opposta)
                c = i;
        }
        if (c) {
            auto& b = d.Asta(c);
            b.TipoElemMetallico = 2;
            auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
            s = {};
            s.p.N = 1500, s.n.N = -800, s.p.T13 = 100;
            auto& n = d.Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
            const auto& o = d.Nodo(p->Nodo);
            const auto& tr = d.Asta(p->Asta);
            const auto& altro = d.Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
            const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
            n.x = static_cast<float>(o.x + ux / l * 300), n.Y = static_cast<float>(o.Y + uy / l * 300);
            n.z = static_cast<float>(o.z + 300);
            // The beam's shear at that node in the plate's plane.
            auto& t = d.Asta(p->Asta);
            auto& st = t.Noi == p->Nodo ? t.NiSoll : t.NfSoll;
            st.p.T12 = 0, st.p.T13 = 2000;
            const auto q = udf::PosizioniUnioniLegno(d);
            for (int k = 0; k < static_cast<int>(q.size()); ++k)
                if (q[k].Identificativo == p->Identificativo)
                    riga = k;
        }
    }
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "movra_unioni_legno_esempio";
    std::filesystem::remove_all(dir, ec);
    int r = 0;
    if (modo == "estremi") {
        std::filesystem::create_directories(dir, ec);
        d.NomeFileTmp = dir / "esempio";
        const auto pos = udf::PosizioniUnioniLegno(d);
        const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
        if (p != pos.end()) {
            const auto& a = d.Asta(p->Asta);
            d.Nodo(a.Noi == p->Nodo ? a.Nof : a.Noi).z += 50;
        }
        {
            udf::TFinestraUnioniLegno f(dir / "legno", &d, 0.8, 1.5);
            f.AggiornaModello(&d, udf::PercorsoFileUnioni(d.NomeFileTmp));
            f.ProgettaTutte();
            f.Salva();
        }
        udf::TUDFMainForm g(d);
        if (p != pos.end())
            g.SelezionaNodo(p->Nodo);
        g.show();
        r = app.exec();
        std::filesystem::remove_all(dir, ec);
        return r;
    }
    // "annullate": the window after a change of the model dropped the
    // joints designed before it (its word on opening, every joint to be
    // designed).
    if (modo == "annullate") {
        nubrel::SegnaUnioniLegnoAnnullate(dir);
        udf::TFinestraUnioniLegno f(dir, &d, 0.8, 1.5);
        f.show();
        r = app.exec();
        std::filesystem::remove_all(dir, ec);
        return r;
    }
    // "precedente": the joints kept by an older program, which did not say
    // whether each was designed: every row to be checked.
    if (modo == "precedente") {
        {
            udf::TFinestraUnioniLegno f(dir, &d, 0.8, 1.5);
            f.ProgettaTutte();
            f.Salva();
        }
        std::string t, v13;
        {
            std::ifstream in(udf::progettisti::FileDatiProgettistaLegno(dir), std::ios::binary);
            t.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::istringstream righe(t);
        for (std::string l; std::getline(righe, l);) {
            if (std::count(l.begin(), l.end(), ' ') > 20)
                l.erase(l.rfind(' '));
            v13 += l + "\n";
        }
        v13.replace(0, v13.find('\n'), "MOVRA UNIONI LEGNO 13");
        std::ofstream(udf::progettisti::FileDatiProgettistaLegno(dir), std::ios::binary) << v13;
        udf::TFinestraUnioniLegno f(dir, &d, 0.8, 1.5);
        f.Seleziona(riga);
        f.show();
        r = app.exec();
        std::filesystem::remove_all(dir, ec);
        return r;
    }
    {
        udf::TFinestraUnioniLegno f(dir, &d, 0.8, 1.5);
        f.ProgettaTutte();
        f.Seleziona(riga);
        if (argc > 2 && !proprio) {
            f.Tipo()->setCurrentIndex(std::atoi(argv[2]));
            f.Progetta();
        }
        if (tipoScelto != udf::UNI_none) {
            f.Tipo()->setCurrentIndex(f.Tipo()->findData(static_cast<int>(tipoScelto)));
            f.Progetta();
        }
        f.show();
        r = app.exec();
    }
    std::filesystem::remove_all(dir, ec);
    return r;
}
