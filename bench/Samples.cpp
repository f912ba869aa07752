/*
 * Builds the benchmark's documents in memory by repeating a short piece, so each run gets the same
 * bytes. The pieces are tied to the checks in the editing workloads: how often the common word
 * occurs and how a line ends must agree with what is looked for there.
 */
#include "bench/Samples.h"

namespace {

std::string Repeated(std::string_view piece, size_t times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

} // namespace

// Each piece has eight lines and the word "garden" ten times, so 2000 pieces make 16,000 lines and
// 20,000 words. TimeReplacing compares that number with CommonWordCount.
std::string OrdinaryPage()
{
    return Repeated(R"(<h2 class="section"><a name="plots">Plots and paths in the old walled garden</a></h2>
<!-- The list below is kept by the secretary; please keep the newest item on top -->
<p>Forty plots, one shed &amp; a great deal of rhubarb fill the garden by the caf&eacute;.
Members tend the garden <em>all year</em>, and the garden feeds them in return.</p>
<ul><li><a href="garden/seeds.htm">Seed swap</a> in the garden, Saturday at ten
    <li><img src="garden.gif" alt="The garden gate" width=180 height=120></ul>
<table border><tr><th>Half a garden</th><td align="right">&#163;18</td></tr></table>
<address>Write to <a href="mailto:shed@garden.example">the secretary</a></address>
)",
                    2000);
}

// One word to a piece, and no line break before the end, so the whole page is a single line.
std::string MinifiedPage()
{
    return Repeated(R"(<li><a href="/plot.htm">garden</a> &amp; <b>us</b>)", CommonWordCount) + "\n";
}

std::string OrdinaryUtf8Page()
{
    return Repeated(
        R"(<h2 class="section"><a name="plots">Plots and paths in the old walled garden, Сад</a></h2>
<!-- The list below is kept by the secrétaire; please keep the newest item on top -->
<p>Forty plots, one shed &amp; a great deal of rhubarb fill the garden by the café.
Members tend the garden <em>all year</em>, and the garden feeds them in return, naïvely.</p>
<ul><li><a href="garden/seeds.htm">Seed swap</a> in the garden, Saturday at ten, 種の交換
    <li><img src="garden.gif" alt="The garden gate" width=180 height=120></ul>
<table border><tr><th>Half a garden</th><td align="right">£18 or 21 €</td></tr></table>
<address>Write to <a href="mailto:shed@garden.example">the secretary</a>, Zoë Müller</address>
)",
        2000);
}

// The piece holds the word twice, so half as many pieces give the same number of words.
std::string MinifiedUtf8Page()
{
    return Repeated(
               R"(<li><a href="/plot.htm">garden</a> &amp; <b>us</b><li><a href="/plöt.htm">garden</a> &amp; <b>мы 我們</b>)",
               CommonWordCount / 2) +
           "\n";
}

// 40,000 flags of two code points each, on one line.
std::string FlagsLine()
{
    // Germany, France, Japan and Brazil
    return Repeated("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5\U0001F1E7\U0001F1F7",
                    10'000) +
           "\n";
}

// 22 * 1819 makes 40,018 characters on one line, each of three bytes in UTF-8.
std::string ThaiLine()
{
    // "Thai language, city wall, kindness": 22 characters
    return Repeated(
               "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E01\u0E33\u0E41\u0E1E\u0E07\u0E40\u0E21\u0E37"
               "\u0E2D\u0E07\u0E19\u0E49\u0E33\u0E43\u0E08",
               1'819) +
           "\n";
}

std::string LargeRtf()
{
    const std::string_view piece =
        R"(\pard\plain\s0\widctlpar\f0\fs24\lang1033 Forty plots, one {\b shed} and a great deal of {\i rhubarb},
on the slope behind the old caf\'e9. New members are \ldblquote always\rdblquote  welcome.\par
\trowd\trql\cellx3000\cellx6000\pard\intbl\plain Half a plot\cell\pard\intbl\qr 18 pounds\cell\row
\pard\qc\sb240\sa120{\b\fs32 The rules of the society}\par
)";
    // The division rounds down, so the pieces together never exceed 20,000,000 bytes. Each closes
    // the groups it opens, and the last brace closes the document.
    return R"({\rtf1\ansi{\fonttbl{\f0 Serif;}})" + Repeated(piece, 20'000'000 / piece.size()) + "}";
}
