/*
 * Runs the converter on files in the working directory and compares the HTML, with line ends made
 * LF so that expected texts stay readable.
 */
#include "tests/rtfconv/Convert.h"

TRtfResult ConvertFile(const char* inputFile, const char* outputFile)
{
    return static_cast<TRtfResult>(RTFCONVERT(inputFile, outputFile));
}

TConversion Convert(std::string_view rtf)
{
    // Replacing a file would wait for the disk.
    std::filesystem::remove("in.rtf");
    std::filesystem::remove("out.htm");
    WriteWholeFile("in.rtf", rtf);

    TConversion conversion{ConvertFile("in.rtf", "out.htm")};
    for (const char byte : ReadWholeFile("out.htm")) {
        // A CR goes only when an LF follows: "a\r\nb" becomes "a\nb", while a lone CR stays and
        // would fail a comparison.
        if (byte == '\n' && conversion.html.ends_with('\r'))
            conversion.html.pop_back();
        conversion.html += byte;
    }
    return conversion;
}

void ExpectBodies(std::initializer_list<TBodyCase> cases)
{
    for (const TBodyCase& row : cases) {
        SCOPED_TRACE(row.rtf.substr(0, 200));
        const TConversion conversion = Convert("{\\rtf1 " + row.rtf + "}");
        EXPECT_EQ(conversion.result, TRtfResult::Converted);
        EXPECT_EQ(conversion.html, "\n<HTML>\n<BODY>\n" + row.html + "</BODY>\n</HTML>");
    }
}
