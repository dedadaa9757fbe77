#include "drawings/UFaseTraviAccoppiamento.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "prefs/UCampiPiano.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UDxfTraveAccoppiamento.h"

namespace drawings::accoppiamento {

namespace {

// The shear check's code of a beam whose cage finds no line through it.
constexpr int32_t kCodiceGeometriaDiagonali = 194;

// A bar's polyline in at most `n` vertices for its schedule entry: the
// points on a straight run between their neighbours dropped first, then,
// if still too many, the ones whose removal moves the outline least.
TArrayPoints FormaPerDistinta(TArrayPoints p, int n)
{
    const auto scarto = [&](std::size_t i) {
        const auto& a = p[i - 1];
        const auto& b = p[i];
        const auto& c = p[i + 1];
        const double dx = double(c.X) - a.X, dy = double(c.Y) - a.Y, l = std::hypot(dx, dy);
        if (l <= 0) return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
        return std::abs((double(b.X) - a.X) * dy - (double(b.Y) - a.Y) * dx) / l;
    };
    while (p.size() > 2) {
        std::size_t migliore = 0;
        double minimo = 1e300;
        for (std::size_t i = 1; i + 1 < p.size(); ++i)
            if (const double e = scarto(i); e < minimo) minimo = e, migliore = i;
        if (minimo > 1e-4 && static_cast<int>(p.size()) <= n) break;
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(migliore));
    }
    return p;
}

} // namespace

void DisegnaFaseTraviAccoppiamento(TRichiestaDisegno& r)
{
    if (!r.Disegno || !r.Campata || !r.Modello) return;
    if (!r.Base.empty() && checkdata::NomeFileTmp() != r.Base) checkdata::ImpostaNomeFileTmp(r.Base);
    std::vector<std::string> avvisi;
    const TInpDisegnoTraveAcc dati = DatiDisegnoDaCampata(*r.Modello, checkdata::PreferenzeVerifiche(), *r.Campata, avvisi);
    TContestoDisegno& ctx = r.Disegno->Contesto();
    ctx.GenerazioneTavoleInCorso = r.Tavola;
    TGraficizzTAcc g;
    DisegnaTraveAccoppiamento(dati, g);
    g.Avvisi.insert(g.Avvisi.end(), avvisi.begin(), avvisi.end());
    ScriviTraveAccoppiamentoDxf(ctx, r.Disegno->DXFInputGr1(), g);
    for (const auto& a : g.Avvisi)
        if (r.Attenz) r.Attenz(a);
    r.Disegno->Rigenera_e_Zooma(true);
}

TInpDisegnoTraveAcc DatiDisegnoDaCampata(const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& pref,
                                         const checkdata::TCampata& c, std::vector<std::string>& avvisi)
{
    checkdata::TDatiTraveAccoppiamento d;
    checkdata::PreparaDatiCampataPerArmature(m, pref, c, false, d);
    TInpDisegnoTraveAcc in;
    in.UltimoPiano = d.UltimoPiano != 0;
    in.Lsx = d.LungParSx, in.Ldx = d.LungParDx;
    in.B = d.ValoreSezione1, in.H = d.ValoreSezione2;
    in.L = d.LuceNetta;
    // The cover the check designed the cage with (the section record's
    // single at 44 is 0 in the spans the run writes: bars drawn at the faces).
    in.c = checks::CopriferroNettoTraveAcc(c.Cop);
    in.DiamSup = d.DisposizioneBarre[0], in.DiamInf = d.DisposizioneBarre[1];
    in.NumSup = d.DisposizioneBarre[2], in.NumInf = d.DisposizioneBarre[3];
    in.DiamPelle = d.DisposizioneBarre[4];
    in.AcciaioLong = d.AcciaioLongitudinale, in.AcciaioTrasv = d.AcciaioTrasversale;
    in.Cls = d.Calcestruzzo;
    // The anchorages on the bond the check laid the diagonals' laps with,
    // of the same concrete and bar steel as the records above.
    if (c.Tipologia >= 1 && c.Tipologia <= m.EditorTipologie.numTipologie() && c.Piano >= 0 &&
        c.Piano < static_cast<int>(std::size(pref.Piano))) {
        const auto a = checks::MaterialiAderenzaCA(m, m.EditorTipologie.Tipologia(c.Tipologia).NumMateriale,
                                                   pref.Piano[c.Piano].b[prefs::piano::Tra_CA_Lon_Mat]);
        if (a.fck > 0 && a.fyk > 0)
            in.Aderenza = a;
    }
    in.Ni = d.Ni, in.Nf = d.Nf;
    in.Zi = d.QuotaIniziale;
    in.NomePiano = d.NomePiano;
    // The design of the diagonal system as the check stored it.
    const auto t = c.Mat_CA.TraAccB();
    if (!t.Bool(checkdata::TCampata_Mat_CA_Nor_TraAcc::VerEseguita)) return in;
    checks::TDatiOutTraveAcc o;
    std::memcpy(&o, t.data() + checkdata::TCampata_Mat_CA_Nor_TraAcc::VerDatiOut, sizeof o);
    in.SenoAlfa = o.SenoInclinazione;
    in.DiamDiag = o.DiamDiag;
    in.BarreLarghezza = o.BarreRiga;
    in.BarreIntermedie = o.BarreLato;
    in.PassoStaffeDiag = o.PassoStaffe2;
    in.DiamStaffeDiag = o.DiamStaffe2;
    in.DiamStaffePelle = o.DiamStaffe1;
    in.PassoStaffePelle = o.PassoStaffe1;
    in.LarghezzaFascio = o.LarghezzaGabbia;
    in.DistanzaLembi = o.AltezzaGabbia;
    if (o.CodiceGeometria == kCodiceGeometriaDiagonali) {
        avvisi.push_back("Trave di accoppiamento " + std::to_string(in.Ni) + "-" + std::to_string(in.Nf) +
                         ": trave troppo corta o troppo bassa per i fasci diagonali, armatura diagonale non disegnata");
        in.DiamDiag = 0;
    }
    // Beside the diagonals each lateral face takes the mesh the model's
    // code asks, as the wall sheet draws a lintel's: the section's own
    // skin bars when it holds them.
    if (in.DiamDiag > 0 && in.DiamPelle == 0) {
        const auto rp = checks::RetePelleTraveAccNormativa(d.Normativa, in.B);
        if (rp.Fi > 0) {
            in.DiamPelle = rp.Fi;
            in.PassoPelle = static_cast<float>(rp.Passo);
            in.EstensionePelle = static_cast<float>(checks::EstensionePelleTraveAcc);
            if (!checks::StaffeComeRetePelleTraveAcc(d.Normativa, rp, in.DiamStaffePelle, in.PassoStaffePelle))
                in.DiamTrasvPelle = rp.Fi;
        }
    }
    return in;
}

std::vector<checks::TFerroTraveAccDistinta> FerriTraviAccoppiamentoDistinta(const nubrel::TInputMovra& m)
{
    std::vector<checks::TFerroTraveAccDistinta> r;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return r;
    // The spans first (the sheet's preparation reads other files).
    std::vector<std::pair<int32_t, std::unique_ptr<checkdata::TCampata>>> travi;
    {
        checkdata::TCampata::FileApri(false);
        struct TChiudi {
            ~TChiudi() { checkdata::TCampata::FileChiudi(); }
        } chiudi;
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t k = 1; k <= n; ++k) {
            auto c = std::make_unique<checkdata::TCampata>();
            c->FileRead(k - 1);
            if (c->eDiAccoppiamento())
                travi.emplace_back(static_cast<int32_t>(k), std::move(c));
        }
    }
    for (const auto& [k, c] : travi) {
        std::vector<std::string> avvisi;
        const TInpDisegnoTraveAcc in = DatiDisegnoDaCampata(m, checkdata::PreferenzeVerifiche(), *c, avvisi);
        TGraficizzTAcc g;
        DisegnaTraveAccoppiamento(in, g);
        // The sheet's schedule: each bar drawn apart with its count and length.
        const std::pair<const TDatiGraf_Distinta_Arm*, bool> voci[] = {
            {&g.Distinta_AL_ESTR, false},      {&g.Distinta_AL_Intr, false},      {&g.Distinta_AL_Pelle, false},
            {&g.Distinta_ATrasv_Rete, false},  {&g.Distinta_AL_SiArDia, false},   {&g.Distinta_ATrasv_Pelle, true},
            {&g.Distinta_ATrasv_SiArDia, true}};
        for (const auto& [d, trasversale] : voci) {
            if (d->pol.size() < 2 || d->NumBarre <= 0 || d->FiBarre <= 0)
                continue;
            checks::TFerroTraveAccDistinta f;
            f.Piano = c->Piano;
            f.Campata = k;
            f.Trasversale = trasversale;
            f.Lunghezza = d->LungPol;
            f.Ferro.Num = d->NumBarre;
            f.Ferro.fi = static_cast<uint8_t>(d->FiBarre);
            f.Ferro.TipoFerro = d->pol.size() == 2 ? checkdata::TF_DirittoSup : checkdata::TF_Sagomato;
            // The shape in mm, within the vertices an entry holds: its
            // length stays the one the sheet prints (hooks included).
            // A stirrup or tie as the schedule keeps the others': its closed
            // outline of four corners (its card gives the sides).
            TArrayPoints forma;
            if (trasversale) {
                float x0 = d->pol[0].X, x1 = x0, y0 = d->pol[0].Y, y1 = y0;
                for (const auto& q : d->pol) {
                    x0 = std::min(x0, q.X), x1 = std::max(x1, q.X);
                    y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
                }
                forma = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
            } else {
                forma = FormaPerDistinta(d->pol, checkdata::TFerroTravata::MaxVertici);
            }
            f.Ferro.Nv = static_cast<uint8_t>(forma.size());
            for (std::size_t i = 0; i < forma.size(); ++i)
                f.Ferro.Vertici[i + 1] = {forma[i].X * 10.0f, forma[i].Y * 10.0f};
            r.push_back(f);
        }
    }
    return r;
}

void RegistraFaseTraviAccoppiamento()
{
    RegistraRoutineFase(Fase_TraviAccoppiamento, DisegnaFaseTraviAccoppiamento);
    checks::RegistraFerriTraviAccoppiamentoDistinte(FerriTraviAccoppiamentoDistinta);
}

} // namespace drawings::accoppiamento
