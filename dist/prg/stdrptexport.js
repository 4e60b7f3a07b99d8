// Standard export: the rows of the selected cursor as a formatted spreadsheet list.
// A print form's export script starts as a copy of this file; change the title, the
// columns or the formats here to suit the form.
//
// Rows: 1 the title (the cursor's alias), 2 the print date, 3 the captions (the field
// names), then one row per record. Numbers are written as numbers, dates as dates.

var titleRow = 1, dateRow = 2, captionRow = 3, firstDataRow = 4;
var fields = [];
for (var f = 1; f <= cursor.fieldCount(); f++) {
    var type = cursor.fieldType(f);
    if (type === 'M') continue;  // memo text does not fit a list
    fields.push({ name: cursor.fieldName(f), type: type, width: cursor.fieldWidth(f),
                  decimals: cursor.fieldDecimals(f) });
}

sheet.text(titleRow, 1, alltrim(cursor.alias()));
sheet.format(titleRow, 1, { font: '標楷體', size: 14, bold: true });
sheet.text(dateRow, 1, '列印日期:' + dtoc(date()));
sheet.format(dateRow, 1, { font: '標楷體', size: 10 });

for (var c = 0; c < fields.length; c++) {
    var field = fields[c];
    var width = field.type === 'D' ? 11 : Math.max(field.width, len(field.name)) + 2;
    sheet.width(c + 1, Math.min(width, 50));
    sheet.text(captionRow, c + 1, field.name);
    sheet.format(captionRow, c + 1, { font: '新細明體', size: 11, bold: true, borders: 'all', medium: true,
                                      align: 'centre' });
}

var row = firstDataRow;
cursor.goTop();
while (!cursor.eof()) {
    for (var c = 0; c < fields.length; c++) {
        var field = fields[c];
        var value = cursor.value(field.name);
        if (field.type === 'C') {
            sheet.text(row, c + 1, alltrim(value));
            sheet.format(row, c + 1, { font: '新細明體', size: 11, borders: 'all', text: true });
        } else if (field.type === 'L') {
            sheet.text(row, c + 1, value ? 'Y' : 'N');
            sheet.format(row, c + 1, { font: '新細明體', size: 11, borders: 'all', align: 'centre' });
        } else {
            sheet.cell(row, c + 1, value);  // a number, a date, or nothing for the empty date
            sheet.format(row, c + 1, { font: '新細明體', size: 11, borders: 'all', align: 'right' });
        }
    }
    row++;
    cursor.skip(1);
}
cursor.goTop();
sheet.finish(true);
