namespace disc {} // filled by the browser rules
